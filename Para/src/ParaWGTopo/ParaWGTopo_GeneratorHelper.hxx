#ifndef _ParaWGTopo_GeneratorHelper_HeaderFile
#define _ParaWGTopo_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>
#include <memory>

namespace velto {
namespace internal {

class ParaWGTopo_GeneratorContext;

//! The XT writer's configuration of the generator: the process-wide tables
//! of topology and geometry drivers and of binder factories, and one
//! generator per body made from them.
class VELTO_EXPORT ParaWGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<TopoDS_Shape>                            ShapeTraits;
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> TransientTraits;

    //! Built on the first call, which ParaBase_Helper::InitStatic makes.
    static const boost::shared_ptr<ShapeTraits::DriverMapType>&            ShapeDriverTable();
    static const boost::shared_ptr<TransientTraits::DriverMapType>&        TransientDriverTable();
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType>&     ShapeBinderFactoryTable();
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType>& TransientBinderFactoryTable();

    //! A generator for one body; theName (the part's name) is the context
    //! text of every message it records.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                const std::shared_ptr<ParaWGTopo_GeneratorContext>& theContext,
                                                                const std::shared_ptr<Base_RWInfo>&                 theRWInfo);
};

} // namespace internal
} // namespace velto

#endif
