#pragma once
// Removes the markup characters "^", "ﾝ", "ﾀ" and "=" from A_s.
namespace fw {

void strip_markup();

}  // namespace fw
