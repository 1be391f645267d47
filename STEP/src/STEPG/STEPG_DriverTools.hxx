#ifndef _STEPG_DriverTools_HeaderFile
#define _STEPG_DriverTools_HeaderFile

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

#include <TopoDS_Builder.hxx>
#include <TopoDS_HShape.hxx>

#include <boost/optional.hpp>

#include <cmath>

namespace velto {
namespace internal {

//! What the geometry drivers share: converting referenced entities through
//! the generator and adding shared results to new containers.
class STEPG_DriverTools
{
public:
    //! Converts the entity in the given context; the binder comes back for
    //! the drivers that lock it.
    template <typename X>
    static bool Convert (const boost::intrusive_ptr<X>&           theEntity,
                         Base_GDriverContext&                     theContext,
                         opencascade::handle<Standard_Transient>& theResult,
                         boost::intrusive_ptr<Base_Binder>&       theBinder)
    {
        theResult.Nullify();
        if (!theEntity) {
            return false;
        }
        return theContext.Generator()->Impl().Paste (Base_GeneratorSource::Of (theEntity), theResult, theBinder, theContext, true);
    }

    //! Converts the entity in a fresh plain context of the same generator.
    template <typename X>
    static bool Convert (const boost::intrusive_ptr<X>&           theEntity,
                         Base_GeneratorV2&                        theGenerator,
                         opencascade::handle<Standard_Transient>& theResult)
    {
        Base_GDriverContext               aContext (&theGenerator);
        boost::intrusive_ptr<Base_Binder> aBinder;
        return Convert (theEntity, aContext, theResult, aBinder);
    }

    //! The converted entity's shape (null when it gave none).
    static TopoDS_Shape Shape (const opencascade::handle<Standard_Transient>& theResult)
    {
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (theResult.get());
        return aHolder ? aHolder->Shape() : TopoDS_Shape();
    }

    //! Adds a converted member to a container of this driver. Adding marks the
    //! member shape as no longer free, and the member is shared with every
    //! other user of its entity: the member's lock is held meanwhile.
    static bool AddMember (TopoDS_Shape& theContainer, const TopoDS_Shape& theMember, const boost::intrusive_ptr<Base_Binder>& theBinder)
    {
        if (theMember.IsNull()) {
            return false;
        }
        TopoDS_Builder aBuilder;
        if (theBinder) {
            Base_Binder::Mutex::scoped_lock aLock (theBinder->GetMutex());
            aBuilder.Add (theContainer, theMember);
        } else {
            aBuilder.Add (theContainer, theMember);
        }
        return true;
    }

    static bool IsFinite (double theValue) { return std::isfinite (theValue); }

    //! The entity an optional reference holds; null when unset.
    template <typename X>
    static X* Get (const boost::optional<boost::intrusive_ptr<X>>& theReference)
    {
        return theReference ? theReference->get() : nullptr;
    }
    template <typename X>
    static X* Get (const boost::intrusive_ptr<X>& theReference)
    {
        return theReference.get();
    }
};

} // namespace internal
} // namespace velto

#endif
