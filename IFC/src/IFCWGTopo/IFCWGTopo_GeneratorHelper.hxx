#ifndef _IFCWGTopo_GeneratorHelper_HeaderFile
#define _IFCWGTopo_GeneratorHelper_HeaderFile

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
class IFC_WriterParametersImpl;
class IFCWGTopo_GeneratorContext;
struct IFCModelWG_PartConverterContext;

//! Makes the generators that turn one body's shapes and geometry into IFC4
//! entities, over the writer's process-wide tables: six topology drivers by
//! shape type and fifteen geometry drivers by kernel class (a derived class
//! finds the driver of its nearest bound ancestor).
class VELTO_EXPORT IFCWGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<TopoDS_Shape>                            ShapeTraits;
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> TransientTraits;

    static const boost::shared_ptr<TransientTraits::DriverMapType>&        TransientDriverTable();
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType>& TransientBinderFactoryTable();
    static const boost::shared_ptr<ShapeTraits::DriverMapType>&            ShapeDriverTable();
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType>&     ShapeBinderFactoryTable();

    //! The writer's length and angle coefficients and concurrency flag;
    //! every message about the generator's sources starts with theName and
    //! ": " (theName alone when it is empty).
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const IFC_WriterParametersImpl&                    theParameters,
                                                                const std::shared_ptr<Base_RWInfo>&                theRWInfo,
                                                                const std::shared_ptr<IFCWGTopo_GeneratorContext>& theContext,
                                                                const Base_UTF16String&                            theName);

    //! The generator of one body of a part.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const ModelData_BRepRepresentation&                     theRepresentation,
                                                                const ModelData_Body&                                   theBody,
                                                                const std::shared_ptr<IFCModelWG_PartConverterContext>& thePartContext);

    //! Default parameters, no context: for geometry alone.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator();

    //! Makes the four tables: run once by the library's start-up, before
    //! any concurrent use.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
