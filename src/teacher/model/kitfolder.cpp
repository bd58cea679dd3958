#include "teacher/model/kitfolder.h"
