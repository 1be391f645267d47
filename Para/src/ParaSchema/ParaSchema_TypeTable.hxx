#ifndef _ParaSchema_TypeTable_HeaderFile
#define _ParaSchema_TypeTable_HeaderFile

#include <ParaBase_RMDriver.hxx>
#include <ParaBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! The constant tables a generated node type is made of; the operations of
//! ParaSchema_TypeOps do the reading, writing, describing, resolving,
//! clearing and copying for every type from them.
struct ParaSchema_TypeTable
{
    //! One field in one form (name, letter, pointer class, count) with its read
    //! and write. A field whose letter or pointer class changes between
    //! versions has one variant per form.
    struct Variant
    {
        typedef void (*WriteFunction) (const ParaBase_Entity& theNode, const ParaBase::DataFormatter& theFormatter,
                                       Base_StreamBuffer& theBuffer, int theVersion);

        const char*                        Name;
        char                               Letter;
        short                              PointerClass;
        int                                Count;
        ParaBase_FieldReader::ReadFunction Read;
        WriteFunction                      Write;
    };

    //! The record of a range of versions: variants in file order.
    struct Layout
    {
        int                   Lo;
        int                   Hi;
        const unsigned short* Fields;
        int                   NbFields;
        bool                  IsVariableLength;
    };

    //! An inclusive range of versions with a value.
    struct Range
    {
        int Lo;
        int Hi;
        int Value;
    };

    //! One embedded-schema step; I and A steps describe their field.
    struct Step
    {
        char        Kind;
        const char* Name;
        char        Letter;
        short       PointerClass;
        int         Count;
    };

    //! The steps of a range of versions.
    struct StepRange
    {
        int         Lo;
        int         Hi;
        const Step* Steps;
        int         NbSteps;
    };

    //! What one own member needs besides reading and writing.
    struct Member
    {
        typedef bool (*ResolveFunction) (ParaBase_Entity& theNode, const ParaBase_Model& theModel);
        typedef void (*ClearFunction) (ParaBase_Entity& theNode);
        typedef void (*CopyFunction) (ParaBase_Entity& theNode, const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap,
                                      ParaBase_CloneList& theList);

        const char*     Name;
        ResolveFunction Resolve; //!< null for values
        ClearFunction   Clear;   //!< null for values
        CopyFunction    Copy;
    };

    const char*      Name;
    int              WindowLo;
    int              WindowHi;
    const Variant*   Variants;
    int              NbVariants;
    const Layout*    Layouts;
    int              NbLayouts;
    const Range*     Codes; //!< type code by version (the first and last ranges open)
    int              NbCodes;
    const Range*     Matches; //!< versions where MatchBaseSchema is true (Value 1) or false (0)
    int              NbMatches;
    const StepRange* StepRanges;
    int              NbStepRanges;
    const Member*    Members;
    int              NbMembers;
    //! The number of elements of the variable-length member, or null.
    int (*ElementCount) (const ParaBase_Entity& theNode);
};

} // namespace internal
} // namespace velto

#endif
