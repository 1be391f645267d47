#ifndef _BaseGGeom_UseCounter_HeaderFile
#define _BaseGGeom_UseCounter_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <atomic>
#include <cstdint>

namespace velto {
namespace internal {

//! Kernel geometry converted once and used by several consumers (edges on one
//! curve, faces on one surface). The use count decides who may build kernel
//! topology on the geometry object itself: the first consumer takes it, every
//! later one a duplicate, so no two kernel edges or faces share a geometry
//! object through one wrapper.
class VELTO_EXPORT BaseGGeom_UseCounter : public Standard_Transient
{
public:
    explicit BaseGGeom_UseCounter (const opencascade::handle<Standard_Transient>& theGeometry = nullptr)
        : myGeometry (theGeometry), myUseCount (0) {}

    BaseGGeom_UseCounter (const BaseGGeom_UseCounter& theOther)
        : Standard_Transient(), myGeometry (theOther.myGeometry), myUseCount (theOther.UseCount()) {}

    const opencascade::handle<Standard_Transient>& Geometry() const { return myGeometry; }

    void SetGeometry (const opencascade::handle<Standard_Transient>& theGeometry) { myGeometry = theGeometry; }

    int32_t UseCount() const { return myUseCount.load (std::memory_order_relaxed); }

    //! Adds one use, atomically; answers the count before this use.
    int32_t IncrementUseCount() { return myUseCount.fetch_add (1, std::memory_order_relaxed); }

    //! The geometry for one more consumer that builds kernel topology on it:
    //! the object itself for the first, a duplicate for every later one.
    opencascade::handle<Standard_Transient> UseGeometry();

    //! The kernel duplicate of 3D or 2D kernel geometry; null stays null, and
    //! anything else is not duplicated.
    static opencascade::handle<Standard_Transient> CopyGeometry (const opencascade::handle<Standard_Transient>& theGeometry);

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_UseCounter, Standard_Transient)

protected:
    opencascade::handle<Standard_Transient> myGeometry;
    std::atomic<int32_t>                    myUseCount;

private:
    BaseGGeom_UseCounter& operator= (const BaseGGeom_UseCounter&) = delete;
};

}
}

#endif
