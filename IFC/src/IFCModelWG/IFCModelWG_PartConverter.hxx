#ifndef _IFCModelWG_PartConverter_HeaderFile
#define _IFCModelWG_PartConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <IFC4Schema_BaseEntity.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {

class ModelData_Part;

namespace internal {

struct IFCModelWG_PartConverterContext;
class IFC4Schema_IfcShapeRepresentation;

//! Turns one part into the shape representations its occurrences show and
//! the further entities that go with them: it chooses the representations
//! the writer parameters ask for, meshes the B-rep when a polygonal
//! representation is wanted and missing, and converts each one.
class VELTO_EXPORT IFCModelWG_PartConverter
{
public:
    IFCModelWG_PartConverter (ModelData_Part& thePart, const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext);
    ~IFCModelWG_PartConverter();

    void Convert();

    //! Attaches the recorded styles to the items of every representation.
    void AddAppearance();

    //! One layer assignment per layer name, over the items recorded under
    //! the layers of that name, in the order of the names.
    void AddLayerAssignments();

    Base_ProgressStatus& ProgressStatus() { return myStatus; }

    std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>> Representations;
    std::vector<boost::intrusive_ptr<IFC4Schema_BaseEntity>>             Entities;

private:
    Base_ProgressStatus                              myStatus;
    ModelData_Part&                                  myPart;
    std::shared_ptr<IFCModelWG_PartConverterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif
