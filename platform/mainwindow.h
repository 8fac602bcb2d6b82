#pragma once
// The main window as code without a window of its own sees it: the enabled
// state of its menu items, tool-bar buttons and strip buttons, the texts of its
// four status-bar panels and the colour of the data lamp. Engine code (making a
// substance current, the state reset, the model choice) writes them here.
// While the main window is loaded it is installed and these calls reach its
// controls; otherwise a plain store keeps the values (engine tests read them).
//
// Control names are the window's own: "mnuCalcMain", "mnuCalc(15)" for an item
// of a menu array, "Toolbar1(8)" for tool-bar button 8, "cmdDatenDiagnose".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qirv::platform {

// Colours as the program keeps them: 0x00BBGGRR, or a system colour.
constexpr uint32_t RGB(int r, int g, int b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}
inline constexpr uint32_t Schwarz = RGB(0, 0, 0);
inline constexpr uint32_t Weiss = RGB(255, 255, 255);
inline constexpr uint32_t vbButtonFace = 0x8000000F;
inline constexpr uint32_t vbInactiveBorder = 0x8000000B;

class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;
    virtual void SetEnabled(const std::string& control, bool on) = 0;
    virtual bool Enabled(const std::string& control) const = 0;
    virtual void SetPanelText(int panel, const std::string& text) = 0;  // panels 1..4
    virtual std::string PanelText(int panel) const = 0;
    virtual void SetLampColor(uint32_t color) = 0;
    virtual uint32_t LampColor() const = 0;
    // Caption, visibility and check mark of a menu item.
    virtual void SetCaption(const std::string& item, const std::string& caption) = 0;
    virtual std::string Caption(const std::string& item) const = 0;
    virtual void SetVisible(const std::string& item, bool on) = 0;
    virtual bool Visible(const std::string& item) const = 0;
    virtual void SetChecked(const std::string& item, bool on) = 0;
    virtual bool Checked(const std::string& item) const = 0;
    // Pops a menu up at the mouse pointer (the grid pop-ups "mnuEdit1",
    // "mnuEdit2"); its items are enabled as its opening says.
    virtual void PopupMenu(const std::string& menu) = 0;
};

// The store that answers while no main window is installed. It starts with the
// window's design-time state (the items that need data disabled, the hidden
// ones hidden, nothing checked); it knows only the captions set since then.
class MainWindowStore : public MainWindowControls {
public:
    MainWindowStore();
    void SetEnabled(const std::string& control, bool on) override { enabled_[control] = on; }
    bool Enabled(const std::string& control) const override;
    void SetPanelText(int panel, const std::string& text) override;
    std::string PanelText(int panel) const override;
    void SetLampColor(uint32_t color) override { lamp_ = color; }
    uint32_t LampColor() const override { return lamp_; }
    void SetCaption(const std::string& item, const std::string& caption) override { captions_[item] = caption; }
    std::string Caption(const std::string& item) const override;
    void SetVisible(const std::string& item, bool on) override { visible_[item] = on; }
    bool Visible(const std::string& item) const override;
    void SetChecked(const std::string& item, bool on) override { checked_[item] = on; }
    bool Checked(const std::string& item) const override;
    // Without a window nothing pops up: the store keeps the menus asked for.
    void PopupMenu(const std::string& menu) override { popups_.push_back(menu); }
    const std::vector<std::string>& Popups() const { return popups_; }

    // The controls disabled in the window's design.
    static const char* const kDesignDisabled[];
    // The menu items hidden in the window's design.
    static const char* const kDesignHidden[];

private:
    std::map<std::string, bool> enabled_;
    std::map<std::string, std::string> captions_;
    std::map<std::string, bool> visible_;
    std::map<std::string, bool> checked_;
    std::vector<std::string> popups_;
    std::string panels_[5];
    uint32_t lamp_ = vbButtonFace;
};

// The main window's controls: the installed window, else the store.
MainWindowControls& MainWindow();
// The main window installs itself while it is loaded; nullptr puts the store back.
void InstallMainWindow(MainWindowControls* window);

}  // namespace qirv::platform
