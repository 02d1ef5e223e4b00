// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel for the tests: a dock window along the top or the bottom
// edge of the X screen that reserves its height there (_NET_WM_STRUT and
// _NET_WM_STRUT_PARTIAL), as GNOME's top bar or a task bar does, so that the
// window manager takes it out of the work area. It stays until it is ended.
// usage: strutpanel top|bottom HEIGHT

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], "top") != 0 && std::strcmp(argv[1], "bottom") != 0)) {
        std::fputs("usage: strutpanel top|bottom HEIGHT\n", stderr);
        return 2;
    }
    const bool top = std::strcmp(argv[1], "top") == 0;
    const int height = std::atoi(argv[2]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("strutpanel: no X display\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int width = screen->width_in_pixels;
    const int y = top ? 0 : screen->height_in_pixels - height;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = { screen->black_pixel };
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0,
        static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);

    const xcb_atom_t dock = Atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom; then the partial strut's start and end of each.
    std::array<uint32_t, 12> strut {};
    strut[top ? 2 : 3] = static_cast<uint32_t>(height);
    strut[top ? 9 : 11] = static_cast<uint32_t>(width - 1);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
        Atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
        Atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut.data());
    xcb_map_window(connection, window);
    xcb_flush(connection);
    // Until the test's script ends it.
    for (;;)
        pause();
}
