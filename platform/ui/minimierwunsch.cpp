#include "platform/ui/minimierwunsch.h"

#include <QPointer>
#include <QWindow>

#ifdef QIRV_XCB
#include <QGuiApplication>
#include <QSocketNotifier>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

namespace qirv::ui {
namespace {
QPointer<QWindow> minimierenVerlangt;

#ifdef QIRV_XCB
// ICCCM's state of a minimized window.
constexpr uint32_t IkonenZustand = 3;

// The program's window of that X window, if it has one.
QWindow* ProgrammfensterMitNummer(xcb_window_t nummer) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == nummer) return w;
    return nullptr;
}

// A connection to the X server that watches what happens to the root
// window's children, where a task bar sends its request.
class Beobachter {
public:
    Beobachter() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const char name[] = "WM_CHANGE_STATE";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr), &free);
        if (!atom) return;
        zustandsAenderung_ = atom->atom;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c_)); it.rem; xcb_screen_next(&it))
            xcb_change_window_attributes(c_, it.data->root, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(c_);
        // Read as it comes, so that the news of other windows do not pile up.
        melder_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(melder_.get(), &QSocketNotifier::activated, [this] { Abholen(); });
    }
    ~Beobachter() { xcb_disconnect(c_); }

    // Reads everything the X server sent before this call.
    void Lies() {
        if (zustandsAenderung_ == XCB_ATOM_NONE) return;
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        Abholen();
    }

private:
    void Abholen() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                if (m->type == zustandsAenderung_ && m->format == 32 && m->data.data32[0] == IkonenZustand)
                    if (QWindow* w = ProgrammfensterMitNummer(m->window)) minimierenVerlangt = w;
            }
            free(e);
        }
    }

    xcb_connection_t* c_;
    xcb_atom_t zustandsAenderung_ = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> melder_;
};

Beobachter* beobachter = nullptr;
#endif

void Lies() {
#ifdef QIRV_XCB
    if (beobachter) beobachter->Lies();
#endif
}
}  // namespace

void BeobachteMinimierWuensche() {
#ifdef QIRV_XCB
    if (!beobachter && QGuiApplication::platformName() == QLatin1String("xcb"))
        // One for the program's whole run.
        beobachter = new Beobachter;
#endif
}

void WiederGezeigt(const QWindow* fenster) {
    Lies();
    if (fenster && minimierenVerlangt == fenster) minimierenVerlangt = nullptr;
}

QWindow* MinimierenVerlangt() {
    Lies();
    return minimierenVerlangt;
}

}  // namespace qirv::ui
