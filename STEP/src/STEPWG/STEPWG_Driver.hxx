#ifndef _STEPWG_Driver_HeaderFile
#define _STEPWG_Driver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_HandledObjectGDriver.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_HandledObjectTransientWrapper.hxx>

#include <Standard_Type.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! The writer's side of the generator protocol, shared with the other
//! writers.
template <typename S, typename K>
using STEPWG_DriverBase = Base_HandledObjectGDriver<S, K>;

//! The topology driver of one shape type.
template <typename T, TopAbs_ShapeEnum K>
class STEPWG_ShapeDriver : public STEPWG_DriverBase<TopoDS_Shape, TopAbs_ShapeEnum>
{
public:
    TopAbs_ShapeEnum SourceType() const override { return K; }

    void DoPaste (const TopoDS_Shape&                       theSource,
                  boost::intrusive_ptr<Base_HandledObject>& theObject,
                  Base_GDriverContext&                      theContext) const override;
};

//! The geometry driver of one kernel curve or surface class; the type map
//! also selects it for classes derived from T.
template <typename T>
class STEPWG_TransientDriver
    : public STEPWG_DriverBase<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType() { return T::get_type_descriptor(); }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    void DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                  boost::intrusive_ptr<Base_HandledObject>&      theObject,
                  Base_GDriverContext&                           theContext) const override;
};

//! Pastes through the generator and reads the wrapped result.
class STEPWG_DriverTools
{
public:
    //! The entity made for theSource as class E; null when the conversion
    //! failed or made something else.
    template <typename E, typename S>
    static boost::intrusive_ptr<E> Paste (Base_GeneratorV2& theGenerator, const S& theSource)
    {
        if (IsNullSource (theSource)) {
            return boost::intrusive_ptr<E>();
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Base_GDriverContext                     aContext (&theGenerator);
        theGenerator.Impl().Paste (Base_GeneratorSource::Of (theSource), aResult, aBinder, aContext, true);
        return Object<E> (aResult);
    }

    //! The binder of a converted source (after Paste); null when it has none.
    static boost::intrusive_ptr<Base_Binder> Binder (Base_GeneratorV2& theGenerator, const TopoDS_Shape& theSource)
    {
        return theGenerator.Impl().Result (theSource);
    }

    template <typename E>
    static boost::intrusive_ptr<E> Object (const opencascade::handle<Standard_Transient>& theResult)
    {
        const Base_HandledObjectTransientWrapper* aWrapper =
            dynamic_cast<const Base_HandledObjectTransientWrapper*> (theResult.get());
        if (!aWrapper) {
            return boost::intrusive_ptr<E>();
        }
        return boost::intrusive_ptr<E> (dynamic_cast<E*> (aWrapper->Object().get()));
    }

private:
    static bool IsNullSource (const TopoDS_Shape& theShape) { return theShape.IsNull(); }

    template <typename X>
    static bool IsNullSource (const opencascade::handle<X>& theObject) { return theObject.IsNull(); }
};

} // namespace internal
} // namespace velto

#endif
