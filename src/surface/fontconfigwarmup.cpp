/*
 * Starts Fontconfig's initialisation on a jthread, which is joined when the object is destroyed.
 */
#include "surface/fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmUp::FontconfigWarmUp() : m_thread([] { FcInit(); })
{
}
