/*
 * Hands out the fixed ids under which the test plug-ins register themselves and their objects, so
 * that a plug-in's table and the code asking for an object agree on the value. Each accessor
 * builds its id on the first call and returns a reference to that same static afterwards. Compare
 * ids by value, not by address, since separately built libraries may hold copies of their own.
 */
#ifndef _TestBridge_Ids_HeaderFile
#define _TestBridge_Ids_HeaderFile

// Ids of the small plug-ins the test suite builds, shared by the plug-ins and
// the tests that load them.

#include <QUuid>

namespace TestBridge {

// The last digits tie an object to its plug-in: plug-in 1 has objects 11, 12 and 13, plug-in 2 has
// 21 and 22.
inline const QUuid& TextPluginId()    { static const QUuid anId ("abcdef11-0000-4000-8000-000000000001"); return anId; }
inline const QUuid& TextImporterId()  { static const QUuid anId ("abcdef11-0000-4000-8000-000000000011"); return anId; }
inline const QUuid& TextExporterId()  { static const QUuid anId ("abcdef11-0000-4000-8000-000000000012"); return anId; }
inline const QUuid& MesherId()        { static const QUuid anId ("abcdef11-0000-4000-8000-000000000013"); return anId; }
inline const QUuid& ThrowPluginId()   { static const QUuid anId ("abcdef11-0000-4000-8000-000000000002"); return anId; }
inline const QUuid& ThrowImporterId() { static const QUuid anId ("abcdef11-0000-4000-8000-000000000021"); return anId; }
inline const QUuid& ThrowExporterId() { static const QUuid anId ("abcdef11-0000-4000-8000-000000000022"); return anId; }
inline const QUuid& DupV1PluginId()   { static const QUuid anId ("abcdef11-0000-4000-8000-000000000003"); return anId; }
inline const QUuid& DupV2PluginId()   { static const QUuid anId ("abcdef11-0000-4000-8000-000000000004"); return anId; }
// Shared on purpose by DupV1PluginId and DupV2PluginId; giving each plug-in its own object id
// would remove the clash.
inline const QUuid& DupObjectId()     { static const QUuid anId ("abcdef11-0000-4000-8000-000000000031"); return anId; }
inline const QUuid& OtherPluginId()   { static const QUuid anId ("abcdef11-0000-4000-8000-000000000005"); return anId; }
inline const QUuid& OtherExporterId() { static const QUuid anId ("abcdef11-0000-4000-8000-000000000051"); return anId; }
inline const QUuid& WrongCasePluginId() { static const QUuid anId ("abcdef11-0000-4000-8000-000000000006"); return anId; }
inline const QUuid& WrongCaseObjectId() { static const QUuid anId ("abcdef11-0000-4000-8000-000000000061"); return anId; }

//! The type id of the other-object exporter (an image-like exporter).
const int THE_OTHER_TYPE_ID = 777780;

} // namespace TestBridge

#endif
