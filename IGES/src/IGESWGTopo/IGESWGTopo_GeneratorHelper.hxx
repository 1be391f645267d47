#ifndef _IGESWGTopo_GeneratorHelper_HeaderFile
#define _IGESWGTopo_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class Base_RWInfo;
class IGESWGTopo_GeneratorContext;

//! Makes the generators that turn one body's shapes and geometry into IGES
//! entities, over the writer's process-wide tables: four topology drivers
//! by shape type, 16 geometry drivers by kernel class (derived classes find
//! the driver of their nearest bound ancestor), and counting binders for
//! curves and surfaces, whose count tells a consumer that another consumer
//! already holds the entity.
class VELTO_EXPORT IGESWGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<TopoDS_Shape>                            ShapeTraits;
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> TransientTraits;

    static const boost::shared_ptr<TransientTraits::DriverMapType>&        TransientDriverTable();
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType>& TransientBinderFactoryTable();
    static const boost::shared_ptr<ShapeTraits::DriverMapType>&            ShapeDriverTable();
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType>&     ShapeBinderFactoryTable();

    //! A generator over theContext; every message about its sources is
    //! given theName (the part's path name).
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext,
                                                                const std::shared_ptr<Base_RWInfo>&                 theRWInfo);
};

} // namespace internal
} // namespace velto

#endif
