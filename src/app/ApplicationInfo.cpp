#include "app/ApplicationInfo.h"
