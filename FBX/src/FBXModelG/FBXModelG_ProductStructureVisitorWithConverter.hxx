#ifndef _FBXModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _FBXModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class FBXBase_Node;
class FBXModelG_ProductStructureConverter;

//! Walks a node tree depth-first, children in order, entering and leaving
//! every node on the converter. The walk keeps its own stack: files nest
//! nodes as deep as they like.
class VELTO_EXPORT FBXModelG_ProductStructureVisitorWithConverter
{
public:
    explicit FBXModelG_ProductStructureVisitorWithConverter (FBXModelG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter)
    {}

    void Visit (const FBXBase_Node* theRoot);

private:
    FBXModelG_ProductStructureConverter* myConverter;
};

} // namespace internal
} // namespace velto

#endif
