#pragma once

#include "ui/ToolIds.h"

// Holder of the pending tool. Its window is never created: only the pending
// tool is used, which the frame loop makes current at the end of every tick.
class CToolbarDlg {
public:
    int m_nSelectedTool = ID_FEED_FISH;
};
