// Compiled against one library to see which headers that library can reach.
#include LAYER_PROBE_HEADER
