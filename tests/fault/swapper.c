/* A hostile neighbour for symlink_race.sh, run as an ordinary user who may
   write the folder that another user's vek2c writes in. Until it is ended
   (SIGTERM), it watches FOLDER: every other temporary file of the program
   (".vek2c...") it moves aside and replaces by a link to TARGET, and it takes
   the next few temporary names with such links before the program can; once
   it has taken 50 temporary files, it renames FOLDER to FOLDER.moved and
   puts a link to ELSEWHERE in its place.
   usage: swapper FOLDER TARGET ELSEWHERE */
#define _GNU_SOURCE
#include <dirent.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t running = 1;

static void stop(int signal) {
  (void)signal;
  running = 0;
}

/* Makes the link `path` to `target`; a name the program took meanwhile is no matter. */
static void link_if_free(const char* target, const char* path) {
  if (symlink(target, path) != 0) {
    return;
  }
}

int main(int argc, char* argv[]) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s FOLDER TARGET ELSEWHERE\n", argv[0]);
    return 2;
  }
  signal(SIGTERM, stop);
  char folder[PATH_MAX + 8];
  snprintf(folder, sizeof folder, "%s", argv[1]);
  int moved = 0;
  unsigned long seen = 0;
  unsigned long stolen = 0;
  while (running) {
    DIR* directory = opendir(folder);
    if (directory == NULL) {
      continue;
    }
    for (struct dirent* entry; (entry = readdir(directory)) != NULL;) {
      if (strncmp(entry->d_name, ".vek2c", 6) != 0 || entry->d_type != DT_REG) {
        continue;
      }
      char path[PATH_MAX * 2];
      char aside[PATH_MAX * 2];
      snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
      snprintf(aside, sizeof aside, "%s/stolen%lu", folder, stolen++);
      if (seen++ % 2 == 0 && rename(path, aside) == 0) {
        link_if_free(argv[2], path);
      }
      /* The names the program tries next differ in their last character. */
      const size_t last = strlen(path) - 1;
      for (const char* next = "123"; *next != '\0'; ++next) {
        path[last] = *next;
        link_if_free(argv[2], path);
      }
      if (!moved && stolen >= 50) {
        char renamed[PATH_MAX + 8];
        snprintf(renamed, sizeof renamed, "%s.moved", argv[1]);
        moved = rename(argv[1], renamed) == 0 && symlink(argv[3], argv[1]) == 0;
        snprintf(folder, sizeof folder, "%s", renamed);
      }
    }
    closedir(directory);
  }
  return 0;
}
