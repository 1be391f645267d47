#ifndef _ACISWGTopo_GeneratorHelper_HeaderFile
#define _ACISWGTopo_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>
#include <memory>

namespace velto {
namespace internal {

class ACISWGTopo_GeneratorContext;

//! The writer's configuration of the generator: the process-wide tables of
//! shape and geometry drivers and binder factories, and one generator per
//! body made from them.
class VELTO_EXPORT ACISWGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<TopoDS_Shape>                            ShapeTraits;
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> TransientTraits;

    //! Built on the first call, which ACISBase_Helper::InitStatic makes.
    static const boost::shared_ptr<ShapeTraits::DriverMapType>&            ShapeDriverTable();
    static const boost::shared_ptr<TransientTraits::DriverMapType>&        TransientDriverTable();
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType>&     ShapeBinderFactoryTable();
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType>& TransientBinderFactoryTable();

    //! A generator for one body; theName (the occurrence's path) labels its
    //! messages.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                                                const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext);
};

} // namespace internal
} // namespace velto

#endif
