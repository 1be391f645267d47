#ifndef _STEPWGTopo_BodyConverter_HeaderFile
#define _STEPWGTopo_BodyConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class STEPModelWG_PartConverterContext;
class STEPSchema_RepresentationItem;

//! Turns one body into its top-level STEP items (a solid, surface models, a
//! wireframe or a point set, by the body type and the preferred kind), with
//! a generator of its own, then gives the items the body's and the part's
//! styles and layers. The faces of a sheet or solid body are written turned
//! to agree along the edges they share (`ModelG_FaceAgreement`). Used once
//! per body.
class VELTO_EXPORT STEPWGTopo_BodyConverter
{
public:
    typedef boost::intrusive_ptr<STEPSchema_RepresentationItem> ItemPtr;
    typedef std::vector<ItemPtr>                                ItemList;

    STEPWGTopo_BodyConverter (const Base_ProgressStatus&                               theStatus,
                              const ModelData_Body&                                    theBody,
                              const ModelData_BRepRepresentation&                      theRepresentation,
                              const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext);
    ~STEPWGTopo_BodyConverter();

    void Convert();

    //! The items in the order they were made.
    ItemList&       Items() { return myItems; }
    const ItemList& Items() const { return myItems; }

private:
    void CreateSolidBody();
    void CreateShellsBody();
    void CreateFacesBody (bool theAllFaces);
    void CreateSheetBody();
    void CreateAcornBody();
    void CreateWireframeBody();
    void PreConvert();
    TopoDS_Shape AttributeSource (const TopoDS_Shape& theShell);
    void ApplyPartAttributes() const;
    void ApplyPartAppearance() const;
    void ApplyPartLayers() const;

private:
    ItemList                                          myItems;
    Base_ProgressStatus                               myStatus;
    const ModelData_Body&                             myBody;
    TopoDS_Shape                                      myShape; //!< the body's shape as written, its faces turned to agree
    TopTools_IndexedDataMapOfShapeListOfShape         myShellsOfFaces; //!< of the body, for shells made of its faces
    const ModelData_BRepRepresentation&               myRepresentation;
    std::shared_ptr<STEPModelWG_PartConverterContext> myContext;
    boost::shared_ptr<Base_GeneratorV2>               myGenerator;
};

} // namespace internal
} // namespace velto

#endif
