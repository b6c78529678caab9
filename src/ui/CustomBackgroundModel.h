#pragma once

#include <string>
#include <vector>

// The user's own background pictures and their slideshow, as plain state and
// rules: the Custom Background dialog shows this model in its controls and
// forwards its commands and its 200 ms timer here. No GL and no window code:
// textures come through PictureTextures, the controls learn of changes
// through CustomBackgroundObserver.

constexpr int kMaxBackgroundImages = 10;

// What the pictures share with the rest of the program: the frame loop reads
// `ownImage`; the Settings dialog raises `stopOwnImages` when a built-in
// picture is chosen; the skinned list colours row `curImageRow`.
struct OwnImageFlags {
    bool& ownImage;
    bool& stopOwnImages;
    int& curImageRow;
};

// Told when a picture begun by PictureTextures is made or has failed.
class PictureListener {
public:
    virtual ~PictureListener() = default;
    virtual void PictureMade(int texture) = 0;
    // The failure's message of the texture maker has been shown.
    virtual void PictureFailed(int texture) = 0;
};

// Where pictures become texture names. Decoding a large picture takes long,
// so a picture is begun, made in the background, and reported to the
// listener; until then its name is not ready and must not be drawn.
class PictureTextures {
public:
    virtual ~PictureTextures() = default;
    void SetListener(PictureListener* listener) { m_pListener = listener; }
    // A picture the user adds, made in the main rendering context. What can
    // be checked at once is; such a failure shows its message and gives 0.
    // Otherwise the texture name the picture is being made under.
    virtual int StartAdded(const std::string& path) = 0;
    // A picture restored from the settings file, the same way.
    virtual int StartRestored(const std::string& path) = 0;
    // False while the texture is still being made.
    virtual bool IsReady(int texture) const = 0;
    // The show waits for this picture: it is made before the others.
    virtual void Prioritize(int /*texture*/) {}
    // False when the texture cannot be deleted now (no main context); the
    // model asks again later. A picture still being made is given up.
    virtual bool Delete(int texture) = 0;

protected:
    PictureListener* m_pListener = nullptr;
};

class CustomBackgroundObserver {
public:
    virtual ~CustomBackgroundObserver() = default;
    virtual void ListChanged() {}      // rows added or removed, or a State changed
    virtual void ControlsChanged() {}  // an LED or the interval text
    virtual void CurrentRowShown(int /*row*/) {}  // redraw that row and scroll it into view
    virtual void PictureAdded() {}  // a picture the user added has its row
};

struct BackgroundRow {
    std::string path;
    bool on = false;  // State "ON": the picture being shown
};

enum ShowMode { kRepeatOne = 0, kRepeatAll = 1, kRandom = 2 };

// False for a path the settings file could not give back as it was: a line
// break would end the value and forge further keys, and blanks at either end
// are trimmed away when the file is read.
bool PathCanBeStored(const std::string& path);

// The paths of the list the settings file holds, as LoadSettings restores it.
std::vector<std::string> RestoredImagePaths();

class CustomBackgroundModel : private PictureListener {
public:
    CustomBackgroundModel(OwnImageFlags flags, PictureTextures& textures);

    void SetObserver(CustomBackgroundObserver* observer) { m_pObserver = observer; }

    // The user's commands. An LED has already toggled itself when its
    // handler runs; OnOwnImage takes its new state.
    // True when the picture is being made: its row comes once it is.
    bool AddImage(const std::string& path);
    // Restores a row at once; its picture is shown once it is made.
    void AddImageFile(const std::string& path);
    void OnRemoveImage(int selectedRow);
    void OnRemoveAllImages();
    void OnOwnImage(bool ledOn);
    // The three modes are a radio group: the clicked LED is lit (also when
    // the click had just put it out), the other two go out. Own pictures are
    // left as they are.
    void OnRepeatOne();
    void OnRepeatAll();
    void OnRandom();
    void OnClickImageList(int row);  // the selected row, -1 for none
    void SetIntervalText(const std::string& text);

    void StartShow();
    void StopShow();
    void OnTimer();  // every 200 ms, shown or hidden
    int PickImage(int row, bool clicked);
    // At start, before the first frame: the pick the first tick of a started
    // show would make, so the first frame can show its picture.
    void ShowFirstPicture();
    // The picture whose turn has come while it is still being made; 0 none.
    int AwaitedTexture() const { return m_nAwaited; }
    // Pictures the user added that have no row yet.
    int PendingAdds() const { return static_cast<int>(m_pendingAdds.size()); }

    // Section "Custom Images" of the settings file.
    void SaveSettings() const;
    void LoadSettings();
    // At program end, so pictures added with the dialog still open survive.
    // Nothing is written unless the section was loaded first: a model that
    // never read the user's list must not replace it with an empty one.
    void SaveAtExit() const;

    // The interval in seconds: the text's number, limited to 0..9999.
    int IntervalSeconds() const;
    const std::vector<BackgroundRow>& Rows() const { return m_rows; }
    const std::string& IntervalText() const { return m_strInterval; }
    bool IsListEmpty() const { return m_rows.empty(); }

    // The LEDs: "Use your own image" and the three modes.
    bool m_bOwnImageLed = false;
    bool m_bRepeatOneLed = true;
    bool m_bRepeatAllLed = false;
    bool m_bRandomLed = false;

    int m_nCurRow = -1;  // row whose State reads "ON", -1 none
    int m_arrTextures[kMaxBackgroundImages] = {};  // texture of each row, 0 none
    int m_nPickedTexture = 0;  // chosen by the last pick; -1 when nothing could be
    bool m_bRunning = false;
    int m_nMode = kRepeatOne;
    int m_nTick = -1;  // 200 ms ticks since the last change of picture

    // Read by the frame loop every frame: the background picture, and the
    // previous one drawn over it with alpha m_fFade while the two differ.
    int m_nCurTexture = -1;
    int m_nPrevTexture = -1;
    float m_fFade = 0.0f;

private:
    void PictureMade(int texture) override;
    void PictureFailed(int texture) override;
    // Publishes the picked texture, or waits for it while it is being made.
    // True when it was published.
    bool ShowPicked(int texture);
    void PickNext();
    int Listed() const { return static_cast<int>(m_rows.size() + m_pendingAdds.size()); }
    void EraseRow(int row);
    int RowOfTexture(int texture) const;
    void SetAllStates(int onRow);
    void SetMode(int mode, bool& led);
    bool RefuseUnstorablePath(const std::string& path) const;
    void ShowLimitMessage() const;
    void Retire(int texture);
    void DeleteRetiredTextures();
    void NotifyList() const;
    void NotifyControls() const;

    OwnImageFlags m_flags;
    PictureTextures& m_textures;
    CustomBackgroundObserver* m_pObserver = nullptr;
    std::vector<BackgroundRow> m_rows;
    std::string m_strInterval = "10";
    // Textures of removed rows, deleted once neither shown nor fading out.
    std::vector<int> m_retired;
    // Pictures the user added that are still being made, in the order added.
    struct PendingAdd {
        int texture;  // 0 while it is being begun
        std::string path;
    };
    std::vector<PendingAdd>::iterator PendingAddOf(int texture);
    std::vector<PendingAdd> m_pendingAdds;
    bool m_bStartingAdd = false;
    int m_nAwaited = 0;
    bool m_bLoaded = false;
};
