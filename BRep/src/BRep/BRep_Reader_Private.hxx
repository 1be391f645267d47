#ifndef _BRep_Reader_Private_HeaderFile
#define _BRep_Reader_Private_HeaderFile

#include <BRep_ReaderParameters.hxx>
#include <Base_Reader_Private.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The B-rep file reader's side of the common reader: reads the one shape of
//! a kernel B-rep text and adds it to models.
class VELTO_EXPORT BRep_Reader_Private : public Base_Reader_Private
{
public:
    BRep_Reader_Private();
    ~BRep_Reader_Private() override;

    //! Replaces the kept shape by the stream's (null when it fails). The text
    //! is checked before the kernel's reader sees it; meshes the file
    //! carried are dropped, but for faces without a surface.
    bool ReadFile (std::istream& theStream) override;

    //! Adds the kept shape to the model as a new root; false, with the model
    //! unchanged, when nothing is kept or the progress status is cancelled.
    bool Transfer (ModelData_Model& theModel) override;

    const BRep_ReaderParameters& Parameters() const { return myParameters; }
    BRep_ReaderParameters&       Parameters() { return myParameters; }

    const TopoDS_Shape& Shape() const { return myShape; }

private:
    TopoDS_Shape Heal (const TopoDS_Shape& theShape) const;

    BRep_ReaderParameters myParameters;
    TopoDS_Shape          myShape;
};

} // namespace internal
} // namespace velto

#endif
