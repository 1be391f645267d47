#ifndef _IFCWG_Driver_HeaderFile
#define _IFCWG_Driver_HeaderFile

#include <Base_GeneratorV2.hxx>
#include <Base_HandledObjectGDriver.hxx>
#include <Base_HandledObjectTransientWrapper.hxx>

#include <Standard_Type.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <string>

namespace velto {
namespace internal {

//! The base of the IFC writer's drivers: the generator keeps kernel
//! handles, so the IFC4 entity a driver makes travels in a wrapper, which
//! the generator memoises even when it stays empty.
template <typename S, typename K>
using IFCWG_DriverBase = Base_HandledObjectGDriver<S, K>;

//! The topology driver of one shape type.
template <typename T, TopAbs_ShapeEnum E>
class IFCWG_ShapeDriver : public IFCWG_DriverBase<TopoDS_Shape, TopAbs_ShapeEnum>
{
public:
    TopAbs_ShapeEnum SourceType() const override { return E; }

    void DoPaste (const TopoDS_Shape&                       theSource,
                  boost::intrusive_ptr<Base_HandledObject>& theObject,
                  Base_GDriverContext&                      theContext) const override;
};

//! The geometry driver of one kernel curve or surface class; classes
//! derived from T that have no driver of their own come to it too.
template <typename T>
class IFCWG_TransientDriver
    : public IFCWG_DriverBase<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType() { return T::get_type_descriptor(); }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    void DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                  boost::intrusive_ptr<Base_HandledObject>&      theObject,
                  Base_GDriverContext&                           theContext) const override;
};

//! How a driver obtains the entity of a sub-shape or a geometry object,
//! and how it reports a problem.
class IFCWG_DriverTools
{
public:
    //! The entity made for theSource, when it is an E: converted once per
    //! generator with theContext (its generator is the one asked), the
    //! memoised result shared. Null when the conversion failed or made
    //! something else.
    template <typename E, typename S>
    static boost::intrusive_ptr<E> Paste (const S& theSource, Base_GDriverContext& theContext)
    {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        if (!theContext.Generator()->Impl().Paste (Base_GeneratorSource::Of (theSource), aResult, aBinder, theContext, true)) {
            return boost::intrusive_ptr<E>();
        }
        const auto* aWrapper = dynamic_cast<const Base_HandledObjectTransientWrapper*> (aResult.get());
        return boost::intrusive_ptr<E> (aWrapper ? dynamic_cast<E*> (aWrapper->Object().get()) : nullptr);
    }

    //! The same with a plain context around theGenerator.
    template <typename E, typename S>
    static boost::intrusive_ptr<E> Paste (const S& theSource, Base_GeneratorV2& theGenerator)
    {
        Base_GDriverContext aContext (&theGenerator);
        return Paste<E> (theSource, aContext);
    }

    //! theText with theNumber in place of its "%d".
    static std::string Numbered (const char* theText, int theNumber)
    {
        std::string aText (theText);
        const size_t aPos = aText.find ("%d");
        if (aPos != std::string::npos) {
            aText.replace (aPos, 2, std::to_string (theNumber));
        }
        return aText;
    }
};

} // namespace internal
} // namespace velto

#endif
