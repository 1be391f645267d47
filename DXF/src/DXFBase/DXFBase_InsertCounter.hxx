#ifndef _DXFBase_InsertCounter_HeaderFile
#define _DXFBase_InsertCounter_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Counts what a drawing's block inserts produce before the importer
//! expands them: a block of a thousand faces inserted a thousand times is a
//! file of a few hundred kilobytes and a million faces.
class VELTO_EXPORT DXFBase_InsertCounter
{
public:
    //! The most entities a drawing may expand to.
    static const size_t MaxEntities = 1000000;

    //! The entities of the drawing's ENTITIES section with every INSERT
    //! replaced by its block's entities, inserts within blocks included, as
    //! the importer expands them (one copy per insert: it draws no rows and
    //! columns of an array insert); counting stops past theLimit
    //! (theLimit + 1 is returned). An insert of a block that is not
    //! defined counts as one entity, an insert of a block that inserts
    //! itself as theLimit + 1.
    static size_t Count (const char* theData, size_t theSize, size_t theLimit = MaxEntities);
};

} // namespace internal
} // namespace velto

#endif
