#ifndef _IFCWGTopo_BodyConverter_HeaderFile
#define _IFCWGTopo_BodyConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IFC4Schema_IfcCurve;
class IFC4Schema_IfcRepresentationItem;
struct IFCModelWG_PartConverterContext;

//! Turns one body into its representation item, by the body's type: an
//! advanced B-rep for a solid, a shell-based surface model for a sheet, a
//! curve set for a wireframe, a point for an acorn; then records the styles
//! of the body and the part and the part's layers for it. Each body has a
//! generator of its own, released with the converter.
class VELTO_EXPORT IFCWGTopo_BodyConverter
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem> ItemPtr;
    typedef std::vector<ItemPtr>                                   ItemList;

    IFCWGTopo_BodyConverter (const Base_ProgressStatus&                              theStatus,
                             const ModelData_Body&                                   theBody,
                             const ModelData_BRepRepresentation&                     theRepresentation,
                             const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext);
    ~IFCWGTopo_BodyConverter();

    IFCWGTopo_BodyConverter (const IFCWGTopo_BodyConverter&) = delete;
    IFCWGTopo_BodyConverter& operator= (const IFCWGTopo_BodyConverter&) = delete;

    //! Once per converter. A body that gives no item gets a Fail message
    //! and records nothing.
    void Convert();

    const ItemList& Items() const { return myItems; }

private:
    void CreateSolidBody();
    void CreateSheetBody();
    void CreateWireframeBody();
    void CreateAcornBody();

    //! The curve of an edge of a wireframe, trimmed to the edge; null, with a
    //! message on theTarget, when there is none.
    boost::intrusive_ptr<IFC4Schema_IfcCurve> ConvertEdgeCurve (const TopoDS_Shape& theEdge, const TopoDS_Shape& theTarget, int theNumber);

    void ApplyPartAppearance() const;
    void ApplyPartLayers() const;

private:
    ItemList                                         myItems;
    Base_ProgressStatus                              myStatus;
    const ModelData_Body&                            myBody;
    const ModelData_BRepRepresentation&              myRepresentation;
    boost::shared_ptr<Base_GeneratorV2>              myGenerator;
    std::shared_ptr<IFCModelWG_PartConverterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif
