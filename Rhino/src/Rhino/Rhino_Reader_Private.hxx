#ifndef _Rhino_Reader_Private_HeaderFile
#define _Rhino_Reader_Private_HeaderFile

#include <Rhino_ReaderParameters.hxx>

#include <Base_Reader_Private.hxx>

#include <memory>

namespace velto {
namespace internal {

struct RhinoBase_Model;

//! The 3dm reader's side of the common reader: the file's content, read
//! last, shared with the providers of every transfer.
class VELTO_EXPORT Rhino_Reader_Private : public Base_Reader_Private
{
public:
    Rhino_Reader_Private();
    ~Rhino_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Reads the whole stream; false (reason logged) for a file that is not
    //! a readable 3dm file; the content read before is dropped.
    bool ReadFile (std::istream& theStream) override;

    //! Builds the scene graph of the file read last; false without one.
    bool Transfer (ModelData_Model& theModel) override;

    const Rhino_ReaderParameters& Parameters() const { return myParameters; }
    Rhino_ReaderParameters&       Parameters() { return myParameters; }

private:
    Rhino_ReaderParameters           myParameters;
    std::shared_ptr<RhinoBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
