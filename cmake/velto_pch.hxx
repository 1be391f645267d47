// Shared precompiled header of developer builds (VELTO_PCH). Only headers
// that nearly every source of the kit includes anyway belong here.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Standard.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Failure.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS_Shape.hxx>

#include <tbb/spin_mutex.h>
#include <tbb/parallel_for.h>
