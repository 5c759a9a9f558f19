#include "CCursor.h"

namespace tessaly {

template class CCursor<Quillon::VaroSmoother>;

} // namespace tessaly
