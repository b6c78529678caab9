#pragma once

// Control ids shared by several dialogs.
inline constexpr int IDC_LINK = 1037;
inline constexpr int IDC_ABOUT_BITMAP = 1069;
inline constexpr int IDC_IMAGE_LIST = 1015;
inline constexpr int IDC_MUSIC_LIST = 1016;
