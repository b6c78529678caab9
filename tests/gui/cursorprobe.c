/* Prints the pointer's current cursor as the X server shows it: its size,
   hot spot and a hash of its pixels. Two places show the same cursor when
   the lines match; nothing else can read a cursor back. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor) return 1;
    unsigned long hash = 5381;
    for (int i = 0; i < cursor->width * cursor->height; ++i) hash = hash * 33 + (cursor->pixels[i] & 0xffffffffUL);
    printf("%dx%d hot %d,%d pixels %lx\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot, hash);
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
