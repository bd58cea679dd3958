#include "teacher/model/textformat.h"
