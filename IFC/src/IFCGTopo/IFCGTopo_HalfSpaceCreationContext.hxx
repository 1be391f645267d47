#ifndef _IFCGTopo_HalfSpaceCreationContext_HeaderFile
#define _IFCGTopo_HalfSpaceCreationContext_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Bnd_Box.hxx>

namespace velto {
namespace internal {

//! The context in which a boolean converts its second operand: the box of
//! its first operand, which sizes the faces of half spaces.
class VELTO_EXPORT IFCGTopo_HalfSpaceCreationContext : public Base_GDriverContext
{
public:
    IFCGTopo_HalfSpaceCreationContext (Base_GeneratorV2* theGenerator, const Bnd_Box& theBox)
        : Base_GDriverContext (theGenerator), myBox (theBox) {}

    const Bnd_Box& Box() const { return myBox; }

private:
    Bnd_Box myBox;
};

} // namespace internal
} // namespace velto

#endif
