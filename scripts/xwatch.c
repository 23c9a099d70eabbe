/* xwatch: starts a program and reports, from the X server's own events, when its windows come up.
 * Built and used by scripts/measure-desktop.sh; no polling, so the figures carry no sampling delay.
 *
 *   xwatch icon CLASS QUIET_MS -- PROGRAM [ARGS...]
 *       Prints "PID REPARENT_MS MAP_MS DAMAGE_MS": when the first window of WM_CLASS CLASS was
 *       reparented away from the root (a tray host embedding it), mapped, and last drawn (the last DAMAGE
 *       report before QUIET_MS without one), each in milliseconds from the start of PROGRAM.
 *   xwatch maps NAME COUNT -- PROGRAM [ARGS...]
 *       Prints "PID" and then "map MS" each time a window titled NAME is mapped, COUNT times.
 *
 * The program is left running; the caller ends it by its PID. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The property as text (WM_CLASS holds "instance\0class\0"), or NULL. */
static char* property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, int* length) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
  if (!r) return NULL;
  *length = xcb_get_property_value_length(r);
  char* text = calloc((size_t)*length + 1, 1);
  memcpy(text, xcb_get_property_value(r), (size_t)*length);
  free(r);
  return text;
}

static int has_class(xcb_connection_t* c, xcb_window_t w, const char* wanted) {
  int n = 0;
  char* text = property(c, w, XCB_ATOM_WM_CLASS, &n);
  int found = 0;
  for (int i = 0; text && i < n; i += (int)strlen(text + i) + 1)
    if (strcmp(text + i, wanted) == 0) found = 1;
  free(text);
  return found;
}

static int has_name(xcb_connection_t* c, xcb_window_t w, const char* wanted) {
  xcb_intern_atom_reply_t* a =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 12, "_NET_WM_NAME"), NULL);
  int n = 0, found = 0;
  char* text = a ? property(c, w, a->atom, &n) : NULL;
  if (!text || n == 0) {
    free(text);
    text = property(c, w, XCB_ATOM_WM_NAME, &n);
  }
  found = text && strcmp(text, wanted) == 0;
  free(text);
  free(a);
  return found;
}

static void watch(xcb_connection_t* c, xcb_window_t w) {
  const uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, mask);
}

int main(int argc, char** argv) {
  if (argc < 6 || strcmp(argv[4], "--") != 0) {
    fprintf(stderr, "usage: xwatch icon CLASS QUIET_MS -- PROGRAM...\n       xwatch maps NAME COUNT -- PROGRAM...\n");
    return 2;
  }
  const int icon_mode = strcmp(argv[1], "icon") == 0;
  const char* wanted = argv[2];
  const int number = atoi(argv[3]);
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  /* Every window made from now on is watched, wherever it is reparented to. */
  watch(c, root);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

  const double t0 = now_ms();
  const pid_t pid = fork();
  if (pid == 0) {
    /* Our output is the figures: the program's own goes elsewhere, and it must not hold our pipe open. */
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  printf("%d", (int)pid);
  if (!icon_mode) printf("\n");
  fflush(stdout);

  xcb_window_t icon = XCB_NONE;
  double reparented = -1, mapped = -1, drawn = -1;
  int maps = 0;
  struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    xcb_generic_event_t* e;
    while ((e = xcb_poll_for_event(c))) {
      const double t = now_ms() - t0;
      const uint8_t type = e->response_type & 0x7F;
      if (type == XCB_CREATE_NOTIFY) {
        watch(c, ((xcb_create_notify_event_t*)e)->window);
      } else if (type == XCB_REPARENT_NOTIFY && icon_mode && icon == XCB_NONE) {
        xcb_reparent_notify_event_t* r = (xcb_reparent_notify_event_t*)e;
        if (r->parent != root && has_class(c, r->window, wanted)) {
          icon = r->window;
          reparented = t;
          xcb_damage_damage_t d = xcb_generate_id(c);
          xcb_damage_create(c, d, icon, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        }
      } else if (type == XCB_MAP_NOTIFY) {
        xcb_map_notify_event_t* m = (xcb_map_notify_event_t*)e;
        if (m->window == m->event) { /* the window's own report, not its parent's */
          if (icon_mode && m->window == icon && mapped < 0) mapped = t;
          if (!icon_mode && has_name(c, m->window, wanted)) {
            printf("map %.1f\n", t);
            fflush(stdout);
            if (++maps >= number) return 0;
          }
        }
      } else if (damage && damage->present && type == damage->first_event + XCB_DAMAGE_NOTIFY) {
        if (((xcb_damage_notify_event_t*)e)->drawable == icon) drawn = t;
      }
      free(e);
    }
    if (xcb_connection_has_error(c)) return 1;
    xcb_flush(c);
    /* Icon mode ends once the icon has been drawn and nothing more has come for QUIET_MS. */
    /* Nothing to wait for after two minutes: the program is left to the caller, the figures marked. */
    if (now_ms() - t0 > 120000) {
      printf(icon_mode ? " -1 -1 -1\n" : "map -1\n");
      return 3;
    }
    int timeout = 1000;
    if (icon_mode && drawn >= 0) {
      timeout = (int)(drawn + number - (now_ms() - t0));
      if (timeout > 1000) timeout = 1000;
      if (timeout <= 0) {
        printf(" %.1f %.1f %.1f\n", reparented, mapped, drawn);
        return 0;
      }
    }
    poll(&fd, 1, timeout);
  }
}
