#ifndef _ACISGGeom_SplSurTypedDriver_HeaderFile
#define _ACISGGeom_SplSurTypedDriver_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! The exact construction of one kind of spline surface, handed by its
//! driver to ACISGGeom_SplSurDriverHelper::Paste.
class VELTO_EXPORT ACISGGeom_SplSurTypedDriver
{
public:
    virtual ~ACISGGeom_SplSurTypedDriver() {}

    virtual void Paste (const opencascade::handle<Standard_Transient>& theSource,
                        opencascade::handle<Standard_Transient>&       theResult,
                        Base_GeneratorV2*                              theGenerator) const = 0;
};

//! No exact construction: the stored approximation alone.
class VELTO_EXPORT ACISGGeom_VoidSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>&, opencascade::handle<Standard_Transient>&,
                Base_GeneratorV2*) const override
    {}
};

} // namespace internal
} // namespace velto

#endif
