#pragma once

// Command and tool ids: a tool is the id of the command that chose it.
enum : int {
    ID_ADD_DELETE_FISH = 1034,
    ID_TOUCH_FISH = 1035,
    ID_FEED_FISH = 1036,
    ID_ZOOM_IN_FISH = 1037,
    ID_ZOOM_OUT_FISH = 1038,
    ID_AQUARIUM_SETTINGS = 1040,
    ID_EXIT = 1042,
    ID_HIDE_CURSOR = 1043,
    ID_CAMERA = 1044,
    ID_RIPPLE = 1045,
    ID_TOOL_PICK = 1046,
    ID_TOOL_MARK = 1047,
    ID_CAMERA_PUSH = 1048,
    ID_CAMERA_PULL = 1049,
    ID_CUSTOM_MUSIC = 1050,
    ID_CUSTOM_BACKGROUND = 1052,
};
