#include "teacher/model/gamefile.h"
