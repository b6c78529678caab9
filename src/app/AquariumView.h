#pragma once

#include <GL/gl.h>
#include <map>
#include <memory>
#include <string>
#include <wx/cursor.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "app/MonitorRecord.h"
#include "app/QuadOnScreen.h"
#include "app/SceneParams.h"
#include "app/ViewMainContext.h"
#include "ui/ToolIds.h"
#include "engine/FishArray.h"
#include "engine/PickBars.h"
#include "engine/Separation.h"
#include "engine/SwimBox.h"
#include "feeding/FishFood.h"
#include "scenery/BubbleEmitter.h"
#include "scenery/HakuMokuren.h"
#include "scenery/LightColor.h"
#include "scenery/Plants.h"
#include "scenery/PropModels.h"
#include "scenery/RippleEffect.h"
#include "scenery/SceneMesh.h"
#include "scenery/SeaFloor.h"
#include "ui/ToolbarDlg.h"

class CCustomMusicDlg;
class CCustomBackgroundDlg;
class CSettingsDlg;
class CDisplayCanvas;

// The hub of the aquarium: owns every scene object, one window and rendering
// context per display, and the 50 ms timer that draws them all.
class CAquariumView : public wxWindow {
public:
    CAquariumView();
    ~CAquariumView() override;

    // Creates the (hidden) view under the frame and runs the whole start-up:
    // settings, displays and contexts, textures and scene, dialogs, timer,
    // overlay font. Returns false when the view's window cannot be made.
    bool Create(wxWindow* parent);

    // ---- start-up and teardown ----
    void OnDestroy();
    void ReleaseScene() {}

    // ---- displays and contexts ----
    void EnumerateDisplays();
    wxFrame* CreateDisplayWindow(const wxString& title, int x, int y, int width, int height,
                                 wxWindow* owner, MonitorRecord* record);
    bool CreateDisplayContext(wxFrame* window, MonitorRecord* record);
    void ReleaseDisplayContext(MonitorRecord* record);
    void CreateDialogs();
    // The longer side of the largest display, in pixels.
    int LargestDisplaySide() const;

    // ---- frame loop ----
    void OnTimer();
    void RenderDisplay(MonitorRecord* record, int index);
    // Under VANTREL_DEBUG: every GL error the display's frame left, on stderr.
    void ReportGLErrors(int index);
    // The bubbles, light rays and light spots, added onto the frame.
    void DrawLightEffects();
    void SwayCamera();
    void StepCameraZoom();
    void DrawHelpOverlay(MonitorRecord* record);
    void CreateOverlayFont();

    // ---- input, tools and commands ----
    bool UpdateToolCursor();
    void OnDisplayKeyDown(int keyCode);
    void OnDisplayLButtonDown(int x, int y);
    void OnDisplayLButtonUp(int x, int y);
    void ShowDisplayPopupMenu(wxWindow* window, int screenX, int screenY);
    // Esc or a window manager's close command on any display window.
    void OnDisplayCloseRequest();
    // Gives the keys back to the display window a dialog was opened above,
    // once the dialog is gone.
    void ReturnFocus();
    void OnCommand(int id);

    // ---- settings ----
    void InitSettings();
    void InitScreenAndBounds();
    void LoadSettings();

    // ---- resources, textures and music ----
    void LoadTextures();
    void PlayBuiltinMusic();

    // ---- scene set-up and background ----
    void SetupScene();
    void PlaceDecoration(int tankWidth);
    void BuildDecorLists();
    // The pictures the background shows this frame, as DrawBackground draws them.
    struct BackgroundChoice {
        GLuint current = 0, previous = 0;
        float fade = 0;
    };
    BackgroundChoice ChooseBackground() const;
    // The picture and its cross-fade, then the food drops and the automatic
    // feeding, all in the current model space.
    void DrawBackground(const BackgroundChoice& choice);
    // DrawBackground under the settings' stretch, the matrix kept.
    void DrawStretchedBackground(const BackgroundChoice& choice);
    // The background picture's quad in the current model space.
    TexturedQuad BackgroundQuad() const;
    // Whether this frame's background picture will be drawn over every pixel
    // of the display, with the camera set and the stretch still to apply.
    bool BackgroundWillCoverView();
    // The settings' stretch of the background, on the current matrix.
    void ApplyBackgroundStretch() const;

    // ---- scenery ----
    void ApplyLightColor();
    void DrawRippleEffect();

    // ---- feeding: steering toward food and eating it, after each fish's Draw ----
    void SeekFood(int species, int index);
    void EatFood(int species, int index);

    // ---- fish engine ----
    void DrawFishPass();
    void SetSpeciesCount(int species, int count);
    void RegisterFish(float x, float y, float z, int species, int index);
    void OnFishDrawn(float, float, float, int, int) {}
    void SeparateFish();
    void AutoFeed();
    void DrawFoodDrops();
    float PickWorldX();
    float PickWorldY();
    void PickFishLow();
    void PickFishHigh();
    // Deletes the food drops' display lists; at teardown, with a context current.
    void ReleaseFishEngine();

    // Made current while the textures load and the user's pictures are read.
    bool MakeMainContextCurrent();

    // The members in the order they are built: the plants and props draw
    // random numbers as they are constructed, so the order is part of the
    // sequence every later draw depends on.
    MonitorRecord m_displays[kMaxDisplays];
    int m_nDisplayCount = 0;
    CPlantSyaga m_plantsSyaga[10];
    CPlantKatakuri m_plantsKatakuri[10];
    CPlantTeteTete m_plantsTeteTete[10];
    CPlantTuwabuki m_plantsTuwabuki[10];
    CPlantKikuM m_plantKikuM;
    CPlantAjisai m_plantAjisai;
    CPlantHasu m_plantHasu;
    float m_fSyagaPos[10][3] = {}, m_fKatakuriPos[10][3] = {}, m_fTeteTetePos[10][3] = {};
    float m_fTuwabukiPos[10][3] = {};
    float m_fKikuMPos[1][3] = {}, m_fAjisaiPos[1][3] = {}, m_fHasuPos[1][3] = {};
    float m_fDecorPos[6][3] = {};
    CPlantCattleya m_plantCattleya;
    CPlantCalla m_plantCalla;
    CPlantHoteiAT m_plantHoteiAT;
    float m_fCattleyaPos[1][3] = {}, m_fCallaPos[1][3] = {}, m_fHoteiATPos[1][3] = {};
    CSceneMesh m_sceneMesh;
    float m_fPickColumns[50][3] = {};
    float m_fPickRows[10][3] = {};
    GLuint m_nDecorLists[8] = {};
    CBubbleEmitter m_bubbles[1];
    CSeaFloor m_seaFloor;
    GLuint m_nFontBase = 0;
    bool m_bFontReady = false;
    CPlantHakuMokurenParts m_hakuMokurenParts;
    CPlantHakuMokuren m_hakuMokuren;
    CPropModel01 m_prop01;
    CPropModel02 m_prop02;
    CPropModel03 m_prop03;
    CPropModel04 m_prop04;
    CPropModel05 m_prop05;
    CPropModel06 m_prop06;
    CSwimBox m_swimBox;
    CFishArray m_arrOffscreenFish;  // drawn out of view while species 0 has no fish
    CFishArray m_arrFish[150];
    CSceneParams m_sceneParams;
    CFishFood m_food[10];
    CToolbarDlg m_toolbarDlg;
    bool m_bShowHelp = true;
    std::string m_strGLVersion;
    CCustomMusicDlg* m_pCustomMusicDlg = nullptr;
    CCustomBackgroundDlg* m_pCustomBackgroundDlg = nullptr;
    ViewMainContext m_mainContext{*this};  // where the user's added pictures are made
    CSettingsDlg* m_pSettingsDlg = nullptr;
    float m_fMinX = -85, m_fMaxX = 85, m_fMaxY = 30, m_fMinY = -22, m_fMinZ = -50, m_fMaxZ = 0;
    GLuint m_texBackground[10] = {};
    GLuint m_texFish[150] = {};
    GLuint m_texCao[18] = {};
    GLuint m_texHakuMokuren3 = 0, m_texHakuMokuren = 0;
    int m_nMouseX = 0, m_nMouseY = 0;
    bool m_bButtonDown = false;
    bool m_bFeedClick = false, m_bPickClick = false, m_bMarkClick = false;
    int m_nToolMode = ID_FEED_FISH;
    std::unique_ptr<CRippleEffect> m_pRipple;
    CScreenCopy m_screenCopy;
    int m_nScreenWidth = 1680, m_nScreenHeight = 1050;
    float m_fCameraZ = -5.0f;
    float m_fLightColor[3] = {1, 1, 1};
    LightColorState m_lightColorState;  // the light colour's phase and call count
    bool m_bBackgroundCoversView = false;  // this frame's picture fills the display
    float m_fBubblePos[1][3] = {};
    MonitorRecord m_mainDisplay;
    FishSlot m_fishSlots[kFishSlotCount] = {};

    // The fish engine's own working state.
    CSeparationGrid m_separation;
    PickSweep m_pickSweep;   // the bars' directions, shared by every display
    PickLatch m_pickLatch;   // the tank point a waiting click has been mapped to
    int m_nAutoFeedTick = 0;

    // For automated tests: ticks run so far and the cursor shown (its id,
    // 0 for none, -1 before the first).
    long m_nTickCount = 0;
    int m_nCursorId = -1;

private:
    void ScheduleNextTick();
    void MakePictures();
    void WriteTestStatus() const;
    void StartTestRipples();
    wxCursor CursorFor(int id);
    // The display that takes the keys at start: the primary one when it has
    // a canvas, else the first that has one.
    MonitorRecord* KeyDisplay();
    // The primary display's record (the first one when none is primary):
    // its window is the one the desktop lists. Null without displays.
    MonitorRecord* PrimaryDisplay();
    // The window a dialog opens above: the display the menu was opened on.
    wxTopLevelWindow* DialogOwner();

    wxTimer m_timer;
    long long m_nextTickMs = 0;
    std::map<int, wxCursor> m_cursors;
    wxTopLevelWindow* m_pMenuOwner = nullptr;
};

// The main rendering context: the first one made; every later one shares it.
extern wxGLContext* g_hMainRC;
