#ifndef _Base_GMapperTypeTraits_HeaderFile
#define _Base_GMapperTypeTraits_HeaderFile

#include <Base_AbstractBinderFactory.hxx>
#include <Base_GDriverV3.hxx>
#include <Base_GResultMap.hxx>
#include <Base_HandledObject.hxx>
#include <Base_ShapeHash.hxx>
#include <Base_TransientHash.hxx>
#include <Base_UnorderedTypeMap.hxx>
#include <Base_UnorderedTypeMap_ShapeTraits.hxx>
#include <Base_UnorderedTypeMap_TransientTraits.hxx>
#include <VeltoHash.hxx>

#include <Standard_Type.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/functional/hash.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

//! What a mapper needs that depends on the kind of source T.
template <typename T>
struct Base_GMapperTypeTraits;

//! Stands for the driver and factory tables of a kind that has none.
struct Base_GMapperNoTable
{
};

//! Kernel shapes: drivers and binder factories by shape type; the memo keys
//! ignore orientation, so a shape and its reversed occurrence are one source.
template <>
struct VELTO_EXPORT Base_GMapperTypeTraits<TopoDS_Shape>
{
    typedef Base_UnorderedTypeMap_ShapeTraits                 TypeTraits;
    typedef TopAbs_ShapeEnum                                  KeyType;
    typedef Base_GDriverV3<TopoDS_Shape, TopAbs_ShapeEnum>    DriverType;
    typedef Base_UnorderedTypeMap<TypeTraits, boost::shared_ptr<DriverType>,
                                  boost::hash<TopAbs_ShapeEnum>, std::equal_to<TopAbs_ShapeEnum>> DriverMapType;
    typedef Base_UnorderedTypeMap<TypeTraits, boost::shared_ptr<Base_AbstractBinderFactory>,
                                  boost::hash<TopAbs_ShapeEnum>, std::equal_to<TopAbs_ShapeEnum>> BinderFactoryMapType;
    typedef Base_GResultMap<TopoDS_Shape, UnorientedShapeMapHash, UnorientedShapeMapEqual> ResultMapType;

    static bool IsNull (const TopoDS_Shape& theSource) { return theSource.IsNull(); }

    //! Binds plain binders to SHAPE unless it has a factory already.
    static void AddDefaultBinders (BinderFactoryMapType& theTable);

    //! The process-wide default table, made and filled on the first call.
    static boost::shared_ptr<BinderFactoryMapType>& DefaultBinders();
};

//! Kernel transients: drivers and binder factories by run-time type with
//! fallback to the parent classes; the memo keys are object identities.
template <>
struct VELTO_EXPORT Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>
{
    typedef Base_UnorderedTypeMap_TransientTraits             TypeTraits;
    typedef opencascade::handle<Standard_Type>                KeyType;
    typedef Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&> DriverType;
    typedef Base_UnorderedTypeMap<TypeTraits, boost::shared_ptr<DriverType>,
                                  Base_TransientHash, Base_TransientEqual> DriverMapType;
    typedef Base_UnorderedTypeMap<TypeTraits, boost::shared_ptr<Base_AbstractBinderFactory>,
                                  Base_TransientHash, Base_TransientEqual> BinderFactoryMapType;
    typedef Base_GResultMap<opencascade::handle<Standard_Transient>, Base_TransientHash, Base_TransientEqual> ResultMapType;

    static bool IsNull (const opencascade::handle<Standard_Transient>& theSource) { return theSource.IsNull(); }

    //! Binds plain binders to Standard_Transient unless it has a factory already.
    static void AddDefaultBinders (BinderFactoryMapType& theTable);

    //! The process-wide default table, made and filled on the first call.
    static boost::shared_ptr<BinderFactoryMapType>& DefaultBinders();
};

//! Handled data-model objects: one driver applier converts them all and their
//! binders are always plain, so there are no tables.
template <>
struct VELTO_EXPORT Base_GMapperTypeTraits<boost::intrusive_ptr<Base_HandledObject>>
{
    typedef Base_GMapperNoTable DriverMapType;
    typedef Base_GMapperNoTable BinderFactoryMapType;
    typedef Base_GResultMap<boost::intrusive_ptr<Base_HandledObject>,
                            VeltoHash<boost::intrusive_ptr<Base_HandledObject>>,
                            VeltoEqual<boost::intrusive_ptr<Base_HandledObject>>> ResultMapType;

    static bool IsNull (const boost::intrusive_ptr<Base_HandledObject>& theSource) { return !theSource; }
};

}
}

#endif
