#ifndef _STEPWGTopo_GeneratorHelper_HeaderFile
#define _STEPWGTopo_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
class ModelData_Body;
class ModelData_BRepRepresentation;

namespace internal {

class Base_GeneratorV2;
class Base_RWInfo;
class STEP_WriterParametersImpl;
class STEPModelWG_PartConverterContext;
class STEPWGTopo_GeneratorContext;

//! Makes the generators that turn one body's shapes and geometry into STEP
//! entities, over the writer's process-wide driver tables: six topology
//! drivers by shape type and 22 geometry drivers by kernel class (derived
//! classes find the driver of their nearest bound ancestor).
class VELTO_EXPORT STEPWGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<TopoDS_Shape>                            ShapeTraits;
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> TransientTraits;

    static const boost::shared_ptr<TransientTraits::DriverMapType>&        TransientDriverTable();
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType>& TransientBinderFactoryTable();
    static const boost::shared_ptr<ShapeTraits::DriverMapType>&            ShapeDriverTable();
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType>&     ShapeBinderFactoryTable();

    //! Every message about the generator's sources starts with theName and ": ".
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const STEP_WriterParametersImpl&                    theParameters,
                                                                const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                                                const std::shared_ptr<STEPWGTopo_GeneratorContext>& theContext,
                                                                const Base_UTF16String&                             theName);

    //! The generator of one body of a part.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const ModelData_BRepRepresentation&                      theRepresentation,
                                                                const ModelData_Body&                                    theBody,
                                                                const std::shared_ptr<STEPModelWG_PartConverterContext>& thePartContext);

    //! Default parameters, no context: for geometry alone.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator();

    //! Makes the four tables; run once by the library's start-up, before
    //! any concurrent use.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
