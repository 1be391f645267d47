#ifndef _ParaSchema_TypeOps_HeaderFile
#define _ParaSchema_TypeOps_HeaderFile

#include <ParaSchema_TypeTable.hxx>

namespace velto {
namespace internal {

//! The operations of the generated node types over their tables.
class VELTO_EXPORT ParaSchema_TypeOps
{
public:
    //! The layout of the version inside the window, or null.
    static const ParaSchema_TypeTable::Layout* FindLayout (const ParaSchema_TypeTable& theTable, int theVersion);

    //! The layout a writer uses: the first below the first range, the last
    //! above the last.
    static const ParaSchema_TypeTable::Layout& WriterLayout (const ParaSchema_TypeTable& theTable, int theVersion);

    //! The type code in the version.
    static int TypeId (const ParaSchema_TypeTable& theTable, int theVersion);

    //! Fills an empty driver with the readers (and descriptions) of the
    //! version; false outside the window.
    static bool FillDriver (const ParaSchema_TypeTable& theTable, int theVersion, bool theWithFields,
                            ParaBase_RMDriver& theDriver);

    //! The record of the node for the version (the element count, the tag,
    //! the fields).
    static void Paste (const ParaSchema_TypeTable& theTable, const ParaBase_Entity& theNode,
                       const ParaBase::DataFormatter& theFormatter, Base_StreamBuffer& theBuffer, int theVersion);

    static bool MatchBaseSchema (const ParaSchema_TypeTable& theTable, int theVersion);

    static void SchemaFields (const ParaSchema_TypeTable& theTable, int theVersion, ParaBase_SchemaFieldDiffList& theDiffs);

    //! The own members' parts of ResolveReferences, ClearReferences, CopyFrom.
    static bool Resolve (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode, const ParaBase_Model& theModel);
    static void Clear (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode);
    static void Copy (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode, const ParaBase_Entity& theSource,
                      ParaBase_CloneMap& theMap, ParaBase_CloneList& theList);
};

} // namespace internal
} // namespace velto

#endif
