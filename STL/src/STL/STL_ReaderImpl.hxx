#ifndef _STL_ReaderImpl_HeaderFile
#define _STL_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <ModelData_Model.hxx>
#include <STL_ReaderParameters.hxx>

namespace velto {
namespace internal {

//! The STL reader's side of the common reader: decides the kind of every
//! solid of the stream and keeps one part per solid until Transfer.
class VELTO_EXPORT STL_ReaderImpl : public Base_Reader_Private
{
public:
    STL_ReaderImpl();
    ~STL_ReaderImpl() override;

    //! True when at least one solid was read. A solid that fails (cut
    //! short, a number that does not read, cancelled) ends the reading with
    //! a WARNING; the parts of the solids before it stay. A text solid
    //! whose stream ends after whole facets, before "endsolid", keeps them
    //! with a WARNING.
    bool ReadFile (std::istream& theStream) override;

    //! Adds the parts read as roots of the model; false when there are none.
    bool Transfer (ModelData_Model& theModel) override;

    const STL_ReaderParameters& Parameters() const { return myParameters; }
    STL_ReaderParameters&       Parameters() { return myParameters; }

    const ModelData_Model& Model() const { return myModel; }

    //! Whether the solid starting with these bytes is binary: the first five
    //! are not "solid", or one of the next 79 is a control byte other than
    //! tab, line feed and carriage return (DEL included).
    static bool IsBinary (const char* theHead, size_t theLength);

    //! Whether what follows a binary solid is another solid: ASCII text, or a
    //! binary header whose facets fit into the bytes left. The stream stays
    //! where it was.
    static bool IsNextSolid (std::istream& theStream);

private:
    STL_ReaderParameters myParameters;
    ModelData_Model      myModel;
};

} // namespace internal
} // namespace velto

#endif
