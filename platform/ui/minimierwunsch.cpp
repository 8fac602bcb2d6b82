#include "platform/ui/minimierwunsch.h"

#include <QPointer>
#include <QWindow>

#ifdef QIRV_XCB
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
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

// A task bar sends its request to the root window, to the clients that watch
// what happens to the root window's children: the window manager, and from
// now on the program. The other news of the root window's children, which Qt
// never asked for, it keeps from Qt (Qt takes a root window's configure
// notification for a change of the screens).
class MinimierWuensche : public QAbstractNativeEventFilter {
public:
    explicit MinimierWuensche(xcb_connection_t* c) {
        const char name[] = "WM_CHANGE_STATE";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &free);
        if (atom) zustandsAenderung_ = atom->atom;
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
            const xcb_window_t wurzel = it.data->root;
            const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> a(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, wurzel), nullptr), &free);
            if (!a || (a->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)) continue;
            const uint32_t maske = a->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, wurzel, XCB_CW_EVENT_MASK, &maske);
            wurzeln_.push_back(wurzel);
        }
        xcb_flush(c);
    }

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override {
        if (typ != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        switch (e->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE: {
                const auto* m = static_cast<const xcb_client_message_event_t*>(nachricht);
                if (zustandsAenderung_ != XCB_ATOM_NONE && m->type == zustandsAenderung_ && m->format == 32 &&
                    m->data.data32[0] == IkonenZustand)
                    if (QWindow* w = ProgrammfensterMitNummer(m->window)) minimierenVerlangt = w;
                return false;
            }
            case XCB_CREATE_NOTIFY:
            case XCB_DESTROY_NOTIFY:
            case XCB_UNMAP_NOTIFY:
            case XCB_MAP_NOTIFY:
            case XCB_REPARENT_NOTIFY:
            case XCB_CONFIGURE_NOTIFY:
            case XCB_GRAVITY_NOTIFY:
            case XCB_CIRCULATE_NOTIFY: {
                // Each names the window it is reported to (for a creation its
                // parent) at byte 4 and the window it tells of at byte 8.
                xcb_window_t an = XCB_WINDOW_NONE, von = XCB_WINDOW_NONE;
                std::memcpy(&an, static_cast<const char*>(nachricht) + 4, sizeof an);
                std::memcpy(&von, static_cast<const char*>(nachricht) + 8, sizeof von);
                return von != an && std::find(wurzeln_.begin(), wurzeln_.end(), an) != wurzeln_.end();
            }
            default: return false;
        }
    }

private:
    xcb_atom_t zustandsAenderung_ = XCB_ATOM_NONE;
    std::vector<xcb_window_t> wurzeln_;  // the root windows the program watches anew
};
#endif
}  // namespace

void BeobachteMinimierWuensche() {
#ifdef QIRV_XCB
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    // One for the program's whole run.
    static MinimierWuensche* const wuensche = [x11] {
        auto* neu = new MinimierWuensche(x11->connection());
        qApp->installNativeEventFilter(neu);
        return neu;
    }();
    (void)wuensche;
#endif
}

QWindow* MinimierenVerlangt() { return minimierenVerlangt; }

void VergissMinimierWunsch() { minimierenVerlangt = nullptr; }

}  // namespace qirv::ui
