#ifndef _GTopo_TopoEntityDriver_HeaderFile
#define _GTopo_TopoEntityDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <boost/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class Base_Binder;
class Base_GeneratorV2;
class ParaBase_Entity;

//! The base of the reader's drivers of XT topology; by itself it converts
//! nothing. Drivers keep no state: one object serves every generator.
class VELTO_EXPORT GTopo_TopoEntityDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! Converts a node the caller holds by pointer (null gives false); the
    //! node's binder comes back through theBinder when given.
    static bool PasteNode (const ParaBase_Entity*                   theNode,
                           opencascade::handle<Standard_Transient>& theResult,
                           Base_GeneratorV2*                        theGenerator,
                           bool                                     theShare,
                           boost::intrusive_ptr<Base_Binder>*       theBinder = nullptr);
};

} // namespace internal
} // namespace velto

#endif
