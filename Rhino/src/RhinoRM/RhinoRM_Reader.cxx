/*
 * Turns the bytes of a 3dm file into a RhinoBase_Model. Read takes the version from the header,
 * hands a Rhino 1 body to the legacy reader, and otherwise walks the top-level chunks and passes
 * known tables to the matching method. Those methods share myArchive, so position and nesting
 * carry over from one to the next, and a method that leaves bytes unread relies on its caller to
 * skip to the chunk's limit. An error in a record that is not structural costs that record, while
 * a structural one ends the read. The properties table has to come before the objects, as its
 * stamp is handed to the object reader.
 */
#include <RhinoRM_Reader.hxx>

#include <RhinoRM_LegacyReader.hxx>
#include <RhinoRM_ObjectReader.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

// Looked for among value chunks inside a table; it ends the loop over that table's records.
const uint32_t RhinoRM_Reader_EndOfTable  = 0xFFFFFFFFu;
// Looked for among the top-level chunks; it ends the loop in Read even when bytes follow.
const uint32_t RhinoRM_Reader_EndOfFile   = 0x00007FFFu;
const uint32_t RhinoRM_Reader_Anon        = 0x40008000u;

//! The longest custom unit taken, in millimetres (about a light year).
const double THE_MAX_UNIT = 1e19;

//! Millimetres per unit of the stored unit system; 0 for unknown ones.
double RhinoRM_Reader_UnitScale (uint32_t theUnit, double theMetresPerUnit)
{
    // A coordinate is multiplied by the result to get millimetres: unit 8 gives 25.4, so 2 becomes
    // 50.8. Unit 0 counts as millimetres.
    switch (theUnit) {
        case 0: return 1.;
        case 1: return 1e-3;
        case 2: return 1.;
        case 3: return 10.;
        case 4: return 1000.;
        case 5: return 1e6;
        case 6: return 2.54e-5;
        case 7: return 0.0254;
        case 8: return 25.4;
        case 9: return 304.8;
        case 10: return 1609344.;
        case 11: return 1e-7;
        case 12: return 1e-6;
        // The file gives a custom unit in metres, hence the factor 1000: 0.3048 m becomes 304.8.
        // Zero, negative, infinite and NaN values give 0, which ReadSettings takes as no usable
        // scale.
        case 13: return theMetresPerUnit > 0. && std::isfinite (theMetresPerUnit) ? theMetresPerUnit * 1000. : 0.;
        case 14: return 100.;
        case 15: return 1e4;
        case 16: return 1e5;
        case 17: return 1e9;
        case 18: return 1e12;
        case 19: return 914.4;
        default: break;
    }
    return 0.;
}

//! Whether objects of the stored type are read; theKind names the others.
bool RhinoRM_Reader_IsReadType (int theType, std::string& theKind)
{
    // The stored type is a bit value held in a signed int; as unsigned it compares cleanly with
    // the high-bit labels and prints as plain hexadecimal below.
    switch (static_cast<uint32_t> (theType)) {
        case 0x1: case 0x2: case 0x4: case 0x8: case 0x10: case 0x20: case 0x40000000u:
            return true;
        case 0x1000: return true;
        // No type: Rhino 2 wrote none for its B-reps; the class tells.
        case 0x0: return true;
        case 0x100: theKind = "light"; return false;
        case 0x200: theKind = "annotation"; return false;
        case 0x2000: theKind = "text dot"; return false;
        case 0x8000: theKind = "detail view"; return false;
        case 0x10000: theKind = "hatch"; return false;
        case 0x20000: theKind = "morph control"; return false;
        // Subdivision surfaces are not read: their limit surface needs
        // their own evaluation, which the reader does not have.
        case 0x40000: theKind = "SubD object"; return false;
        case 0x08000000u: theKind = "cage"; return false;
        case 0x20000000u: theKind = "clipping plane"; return false;
        default: break;
    }
    // A type without a name here gets its code instead, so 0x80 becomes "object of type 0x80". The
    // text may end up as a key in the model's skipped counts, which keeps different unknown types
    // apart.
    char aText[48];
    std::snprintf (aText, sizeof (aText), "object of type 0x%X", static_cast<uint32_t> (theType));
    theKind = aText;
    return false;
}

//! A damaged record's reason with where it was met: the byte where reading
//! stopped (when the reason does not give it) and the chunk it was in.
std::string RhinoRM_Reader_Where (const RhinoBase_Error& theError, size_t thePosition, const char* theWhat,
                                  const RhinoBase_Archive::Chunk& theChunk)
{
    // Some reasons already carry their byte, and a second one would only confuse. Callers pass the
    // position before they unwind, while it still tells where reading stopped.
    std::string aText = theError.what();
    if (aText.find (" at byte ") == std::string::npos) {
        aText += " at byte " + std::to_string (thePosition);
    }
    char aChunk[96];
    std::snprintf (aChunk, sizeof (aChunk), " (in the %s %08X at byte %zu)", theWhat, theChunk.Code, theChunk.Begin);
    return aText + aChunk;
}

//! The code of the records of a table read record by record.
uint32_t RhinoRM_Reader_RecordCode (uint32_t theTable)
{
    // The four tables here must match the case labels of the record loop in Read; one added there
    // without its record code here would have its records reported as unexpected. The 0 stands for
    // a table that is not read by records.
    switch (theTable) {
        case 0x10000010: return 0x20008040u;
        case 0x10000011: return 0x20008050u;
        case 0x10000013: return 0x20008070u;
        case 0x10000021: return 0x20008076u;
        default: break;
    }
    return 0;
}

//! Whether the table's records hold geometry: the objects, and the block
//! definitions that say which objects a reference places. A record of them
//! lost is lost geometry, which the run ends with as a loss; a layer or
//! material lost only changes how objects look.
bool RhinoRM_Reader_HoldsGeometry (uint32_t theTable)
{
    // The answer picks the log level: an error for these two tables, a warning for materials and
    // layers.
    return theTable == 0x10000013u || theTable == 0x10000021u;
}

//! A table's chunk that is not one of its records (a damaged code, most
//! likely: what it held is lost).
void RhinoRM_Reader_Unexpected (const RhinoBase_Archive::Chunk& theTable, const RhinoBase_Archive::Chunk& theChunk)
{
    char aText[160];
    std::snprintf (aText, sizeof (aText), "3dm file: table %08X at byte %zu holds a chunk of code %08X at byte %zu where records %08X are expected; it is skipped",
                   theTable.Code, theTable.Begin, theChunk.Code, theChunk.Begin,
                   RhinoRM_Reader_RecordCode (theTable.Code));
    if (RhinoRM_Reader_HoldsGeometry (theTable.Code)) {
        VELTO_LOG_ERROR (aText);
    } else {
        VELTO_LOG_WARNING (aText);
    }
}

} // namespace

// The buffer is kept by pointer and not copied, so it has to stay alive until Read has returned.
// Nothing is parsed here; errors in the data first show in Read.
RhinoRM_Reader::RhinoRM_Reader (const uint8_t* theData, size_t theSize, int theDumpLevel)
    : myData (theData), mySize (theSize), myDumpLevel (theDumpLevel)
{}

std::shared_ptr<RhinoBase_Model> RhinoRM_Reader::Read (Base_ProgressStatus& theStatus)
{
    // The version is needed before the archive exists, as it is one of the archive's constructor
    // arguments.
    int aVersion = RhinoBase_Archive::ReadHeader (myData, mySize);
    // The header alone does not decide: raising the version to 2 here sends the file past the
    // legacy branch below and into the table loop, and makes the archive work by version 2.
    if (aVersion == 1 && RhinoRM_LegacyReader::HasTables (myData, mySize)) {
        VELTO_LOG_WARNING ("3dm file: the header says Rhino 1, the body holds the tables of Rhino 2; it is read as a file of Rhino 2");
        aVersion = 2;
    }
    // The archive is a member because the Read methods below continue from wherever the previous
    // one left it.
    myArchive.reset (new RhinoBase_Archive (myData, mySize, aVersion));
    myArchive->SetDumpLevel (myDumpLevel);
    std::shared_ptr<RhinoBase_Model> aModel = std::make_shared<RhinoBase_Model>();
    aModel->version  = aVersion;
    aModel->fileSize = mySize;
    // The legacy reader fills the same model by itself, so none of the table handling below
    // applies. A false result comes back to the caller as a null model, while a file that yields
    // no object is an error.
    if (aVersion == 1) {
        RhinoRM_LegacyReader aReader (*myArchive, *aModel);
        if (!aReader.Read (theStatus)) {
            return nullptr;
        }
        if (aModel->objects.empty()) {
            throw RhinoBase_Error ("3dm file of Rhino 1: no object can be read (read to byte " + std::to_string (myArchive->Position())
                                   + " of " + std::to_string (mySize) + ")");
        }
        return aModel;
    }

    // Progress is measured in bytes: the range is the file size and a table advances it by the
    // length of its chunk, so large object tables take their fair share.
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (mySize));
    bool hasObjects = false;
    bool isEnd      = false;
    // A chunk needs its whole header, 12 bytes with long lengths and 8 without. A shorter tail
    // ends the loop quietly instead of being read as a chunk.
    while (!isEnd && myArchive->Remaining() >= (myArchive->HasLongLengths() ? 12u : 8u)) {
        // Cancelling is looked at between top-level chunks, not inside a table. A null model tells
        // the caller of it, and what was read so far is dropped.
        if (theStatus.WasCanceled()) {
            return nullptr;
        }
        const RhinoBase_Archive::Chunk aTable = myArchive->BeginChunk();
        // The file holds its start comment, tables and the end mark: any
        // other code is a damaged one, and the table it was is lost.
        if (aTable.Code != 0x00000001u && aTable.Code != RhinoRM_Reader_EndOfFile && (aTable.Code & 0xFFFFFF00u) != 0x10000000u) {
            // The mask drops the low byte, so 0x10000010 and 0x10000021 both pass as tables while
            // 0x20008070 does not. A table code that is well formed but not handled below is
            // skipped without a warning.
            char aText[128];
            std::snprintf (aText, sizeof (aText), "3dm file: a chunk of code %08X at byte %zu where a table is expected; it is skipped",
                           aTable.Code, aTable.Begin);
            VELTO_LOG_WARNING (aText);
            // Counted so that the end of Read can tell a damaged file without objects from one
            // that is simply empty.
            ++myNbDamagedTables;
        }
        // A value chunk carries its value in place of a length and has no body to enter, so there
        // is nothing to skip or close. The other loops in this reader treat value chunks the same
        // way.
        if (aTable.IsValue) {
            continue;
        }
        const Base_ProgressScope aTableScope (aScope, static_cast<float> (aTable.Length()));
        switch (aTable.Code) {
            // Errors thrown by this call or by ReadSettings are not caught in Read: the try block
            // further down covers single records only.
            case 0x10000014: ReadProperties (*aModel); break;
            case 0x10000015: ReadSettings (*aModel); break;
            case 0x10000010: case 0x10000011: case 0x10000013: case 0x10000021: {
                // A table of records up to its end mark.
                while (!myArchive->AtLimit()) {
                    const RhinoBase_Archive::Chunk aRecord = myArchive->BeginChunk();
                    if (aRecord.IsValue) {
                        // Leaving at the end mark rather than at the limit is normal, as a few
                        // bytes may follow it. Only a tail long enough for another chunk header is
                        // reported.
                        if (aRecord.Code == RhinoRM_Reader_EndOfTable) {
                            // The end mark closes its table: one met earlier
                            // is a damaged record's code, and what follows
                            // cannot be read on from it.
                            if (myArchive->Remaining() >= (myArchive->HasLongLengths() ? 12u : 8u)) {
                                char aText[224];
                                std::snprintf (aText, sizeof (aText),
                                               "3dm file: table %08X at byte %zu ends at byte %zu, %zu bytes before its chunk does; "
                                               "the records after it are lost",
                                               aTable.Code, aTable.Begin, myArchive->Position(), myArchive->Remaining());
                                if (RhinoRM_Reader_HoldsGeometry (aTable.Code)) {
                                    VELTO_LOG_ERROR (aText);
                                } else {
                                    VELTO_LOG_WARNING (aText);
                                }
                                ++myNbDamagedTables;
                            }
                            // This leaves the record loop, not just the test; the lines after the
                            // switch then skip to the table's limit and close it.
                            break;
                        }
                        RhinoRM_Reader_Unexpected (aTable, aRecord);
                        continue;
                    }
                    // Taken after the record's chunk is opened, so unwinding to it leaves the
                    // record itself open and the common skip and close after the catch still fit.
                    const size_t aDepth = myArchive->Depth();
                    // A chunk with a wrong code is reported and then matches no branch below, so
                    // it is stepped over by its length and the loop goes on with the next record.
                    if (aRecord.Code != RhinoRM_Reader_RecordCode (aTable.Code)) {
                        RhinoRM_Reader_Unexpected (aTable, aRecord);
                    }
                    try {
                        if (aTable.Code == 0x10000011 && aRecord.Code == 0x20008050) {
                            ReadLayer (*aModel);
                        } else if (aTable.Code == 0x10000010 && aRecord.Code == 0x20008040) {
                            ReadMaterial (*aModel);
                        } else if (aTable.Code == 0x10000013 && aRecord.Code == 0x20008070) {
                            ReadObjectRecord (*aModel);
                        } else if (aTable.Code == 0x10000021 && aRecord.Code == 0x20008076) {
                            ReadDefinition (*aModel);
                        }
                        if (aRecord.Code == RhinoRM_Reader_RecordCode (aTable.Code) && !myArchive->AtLimit()) {
                            // A record holds its class (an object also its
                            // attributes) and nothing after: more is a length
                            // that swallowed the records after it.
                            char aText[160];
                            std::snprintf (aText, sizeof (aText),
                                           "3dm file: record %08X at byte %zu holds %zu bytes after its end; they are skipped",
                                           aRecord.Code, aRecord.Begin, myArchive->Remaining());
                            VELTO_LOG_WARNING (aText);
                        }
                    } catch (const RhinoBase_Error& anError) {
                        // A structural error means the nesting can no longer be relied on, so
                        // carrying on with the next record would read from the wrong place.
                        if (anError.IsStructural()) {
                            throw;
                        }
                        // A damaged layer or material keeps its place, so
                        // that the objects' indices still name the others.
                        VELTO_LOG_WARNING (RhinoRM_Reader_Where (anError, myArchive->Position(), "record", aRecord)
                                           << "; the record is left at its defaults");
                        myArchive->Unwind (aDepth);
                        // ReadLayer and ReadMaterial append as their last step, so a failed one
                        // has added nothing and exactly one default entry is added here. If the
                        // third layer fails, the list holds two, and the new one gets index 2 and
                        // the name "Layer 3". Without it, objects on layer 3 would point at the
                        // layer after it. A failed block definition gets no such entry, as
                        // definitions carry an id.
                        if (aRecord.Code == 0x20008050) {
                            RhinoBase_Layer aLayer;
                            aLayer.index = static_cast<int> (aModel->layers.size());
                            aLayer.name  = "Layer " + std::to_string (aLayer.index + 1);
                            aModel->layers.push_back (aLayer);
                        } else if (aRecord.Code == 0x20008040) {
                            RhinoBase_Material aMaterial;
                            aMaterial.index = static_cast<int> (aModel->materials.size());
                            aModel->materials.push_back (aMaterial);
                        }
                    }
                    // Run after success and failure alike: it passes over whatever the record's
                    // method left unread, so the next turn starts at a record boundary.
                    myArchive->SkipToLimit();
                    myArchive->EndChunk();
                }
                // Set by the table's presence, not by its content: a file with an empty object
                // table is read as an empty model, and one without the table is refused below.
                hasObjects = hasObjects || aTable.Code == 0x10000013;
                break;
            }
            case RhinoRM_Reader_EndOfFile:
                isEnd = true;
                break;
            default:
                break;
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    }
    if (!hasObjects) {
        throw RhinoBase_Error ("3dm file: there is no object table (read to byte " + std::to_string (myArchive->Position()) + " of "
                               + std::to_string (mySize) + ")");
    }
    // Damage by itself does not refuse the file. As soon as one object or block member was read
    // the model is returned, and the log tells what may be wrong with it. An undamaged file
    // without objects is returned too.
    const size_t aNbDamaged = myArchive->NbCrcMismatches() + myNbDamagedTables;
    if (aNbDamaged > 0 && aModel->objects.empty() && aModel->members.empty()) {
        throw RhinoBase_Error ("3dm file: nothing is left to read of a damaged file ("
                               + (myArchive->NbCrcMismatches() > 0 ? myArchive->FirstCrcMismatch() + " fails its CRC"
                                                                   : std::string ("a table is damaged"))
                               + ", " + std::to_string (aNbDamaged) + " damaged place(s) in all)");
    }
    return aModel;
}

// Keeps the stamp and steps over the other chunks by their length. If the table is absent, the
// model's stamp stays at its default.
void RhinoRM_Reader::ReadProperties (RhinoBase_Model& theModel)
{
    while (!myArchive->AtLimit()) {
        const RhinoBase_Archive::Chunk aChunk = myArchive->BeginChunk();
        if (aChunk.IsValue) {
            if (aChunk.Code == 0xA0000026u) {
                theModel.stamp = static_cast<uint32_t> (aChunk.Value);
            } else if (aChunk.Code == RhinoRM_Reader_EndOfTable) {
                // Bytes after the end mark are left for Read, which skips to the table's limit.
                break;
            }
            continue;
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    }
}

// Takes just the unit system from the settings. If no usable unit is found, the model's own
// default scale stays in place.
void RhinoRM_Reader::ReadSettings (RhinoBase_Model& theModel)
{
    while (!myArchive->AtLimit()) {
        const RhinoBase_Archive::Chunk aChunk = myArchive->BeginChunk();
        if (aChunk.IsValue) {
            if (aChunk.Code == RhinoRM_Reader_EndOfTable) {
                break;
            }
            continue;
        }
        if (aChunk.Code == 0x20008031u) {
            // The fields have fixed places, so the unwanted ones must still be read to reach the
            // metres per unit at the end. Dropping or reordering one of these calls would shift
            // that value.
            myArchive->I32();
            const uint32_t aUnit = myArchive->U32();
            myArchive->F64();
            myArchive->F64();
            myArchive->F64();
            myArchive->I32();
            myArchive->I32();
            const double aMetres = myArchive->F64();
            const double aScale  = RhinoRM_Reader_UnitScale (aUnit, aMetres);
            // Written as a negated range so that a scale of 0, given for an unusable custom unit,
            // lands here too. A unit of 1e17 m makes 1e20 mm, which is over the limit, while 1e15
            // m makes 1e18 mm and is taken.
            if (aUnit == 13 && !(aScale > 0. && aScale <= THE_MAX_UNIT)) {
                // A unit past a light year in millimetres makes any
                // coordinate infinite, or nearly so, once scaled.
                VELTO_LOG_WARNING ("3dm file: the custom unit of " << aMetres << " m is not a length coordinates can be given in; "
                                                                                  "millimetres are used");
            } else if (aScale > 0.) {
                theModel.millimetresPerUnit = aScale;
            } else {
                VELTO_LOG_WARNING ("3dm file: unit system " << aUnit << " is not known; millimetres are used");
            }
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    }
}

// Appends one layer whatever its version, because objects name layers by their place in the list.
// The name set first is kept when the version is not understood.
void RhinoRM_Reader::ReadLayer (RhinoBase_Model& theModel)
{
    RhinoBase_Layer aLayer;
    aLayer.index = static_cast<int> (theModel.layers.size());
    aLayer.name  = "Layer " + std::to_string (aLayer.index + 1);
    RhinoBase_Uuid anId;
    // An outer chunk holds two inner ones: the class id, then the class's data. The material and
    // definition records are nested the same way.
    myArchive->BeginChunk (0x00027FFAu);
    myArchive->BeginChunk (0x0002FFFBu);
    anId = myArchive->Uuid();
    myArchive->EndChunk();
    myArchive->BeginChunk (0x0002FFFCu);
    // One byte holds two numbers, the major version in the high half and the minor in the low
    // half: 0x15 is major 1, minor 5.
    const uint8_t aVersion = myArchive->U8();
    if ((aVersion >> 4) == 1) {
        const int aMinor = aVersion & 0x0F;
        aLayer.hidden   = myArchive->I32() == 1;
        myArchive->I32();
        myArchive->I32();
        aLayer.material = myArchive->I32();
        myArchive->I32();
        aLayer.color = myArchive->Color();
        // Steps over 20 bytes that are not kept, to reach the name.
        myArchive->Skip (4 + 16);
        aLayer.name = myArchive->WStringUtf8();
        // Later minor versions add fields at the end, so the tests build on one another and must
        // stay in this order. Minor 3 reads up to the colour and number and stops there, which
        // leaves the id and parent at their defaults.
        if (aMinor >= 1) {
            aLayer.visible = myArchive->Bool();
        }
        if (aMinor >= 2) {
            myArchive->I32();
        }
        if (aMinor >= 3) {
            myArchive->Color();
            myArchive->F64();
        }
        if (aMinor >= 4) {
            myArchive->Bool();
        }
        if (aMinor >= 5) {
            aLayer.id = myArchive->Uuid();
        }
        if (aMinor >= 6) {
            aLayer.parent = myArchive->Uuid();
        }
    } else {
        VELTO_LOG_WARNING ("3dm file: a layer of version " << (aVersion >> 4) << " is read by its place only");
    }
    // The first pair closes the data and the second the outer chunk. Skipping first passes over
    // fields that a newer minor version added.
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    theModel.layers.push_back (aLayer);
}

// Three layouts are told apart by the first data byte, and one material is appended even if none
// fits, so that material indices keep their meaning.
void RhinoRM_Reader::ReadMaterial (RhinoBase_Model& theModel)
{
    RhinoBase_Material aMaterial;
    aMaterial.index = static_cast<int> (theModel.materials.size());
    myArchive->BeginChunk (0x00027FFAu);
    myArchive->BeginChunk (0x0002FFFBu);
    myArchive->Uuid();
    myArchive->EndChunk();
    myArchive->BeginChunk (0x0002FFFCu);
    // Looked at without moving on, since in the third layout this byte belongs to the chunk header
    // that BeginVersionChunk reads. The other two branches consume it with U8. Empty data give 0
    // and so go to the third branch.
    const uint8_t aFirst = myArchive->Remaining() > 0 ? myArchive->Data()[myArchive->Position()] : 0;
    // A material's colours are taken without their alpha byte: Rhino
    // stores it as it likes (Rhino 5 leaves 255, fully clear, in a diffuse
    // colour of an opaque material) and renders by the transparency alone.
    auto aColour = [&]() {
        RhinoBase_Color c = myArchive->Color();
        c.A               = 0;
        return c;
    };
    // The order of the calls is the order in the file. The two later layouts store two more
    // colours, which are read and dropped so that the numbers after them are met at the right
    // byte.
    auto aColours = [&] (bool theSix) {
        aMaterial.ambient  = aColour();
        aMaterial.diffuse  = aColour();
        aMaterial.emission = aColour();
        aMaterial.specular = aColour();
        if (theSix) {
            myArchive->Color();
            myArchive->Color();
        }
    };
    if ((aFirst >> 4) == 1) {
        myArchive->U8();
        aColours (false);
        aMaterial.shine        = myArchive->F64();
        aMaterial.transparency = myArchive->F64();
    } else if (aFirst == 0x20) {
        myArchive->U8();
        myArchive->BeginVersionChunk();
        aMaterial.id = myArchive->Uuid();
        myArchive->I32();
        aMaterial.name = myArchive->WStringUtf8();
        myArchive->Uuid();
        aColours (true);
        myArchive->F64();
        myArchive->F64();
        aMaterial.shine        = myArchive->F64();
        aMaterial.transparency = myArchive->F64();
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    } else if (aFirst == 0) {
        myArchive->BeginVersionChunk();
        // The component: which of its fields follow, then those fields.
        myArchive->BeginVersionChunk();
        // A bit is set for a field that is present, and the fields follow in bit order. With 9,
        // for example, just the id and the name are there; reading an absent one would shift the
        // rest.
        const uint32_t aBits = myArchive->U32();
        if (aBits & 1) {
            aMaterial.id = myArchive->Uuid();
        }
        if (aBits & 2) {
            myArchive->Uuid();
        }
        if (aBits & 4) {
            myArchive->I32();
        }
        if (aBits & 8) {
            aMaterial.name = myArchive->WStringUtf8();
        }
        // Closes the component alone; the colours that follow belong to the version chunk around
        // it.
        myArchive->SkipToLimit();
        myArchive->EndChunk();
        myArchive->Uuid();
        aColours (true);
        myArchive->F64();
        myArchive->F64();
        aMaterial.shine        = myArchive->F64();
        aMaterial.transparency = myArchive->F64();
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    } else {
        VELTO_LOG_WARNING ("3dm file: a material of an unknown layout is left at its defaults");
    }
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    // An unusable value becomes 0 and is not clamped: 1.5 turns into opaque, not fully clear. The
    // finite test is needed as NaN would pass both comparisons.
    if (!std::isfinite (aMaterial.transparency) || aMaterial.transparency < 0. || aMaterial.transparency > 1.) {
        aMaterial.transparency = 0.;
    }
    theModel.materials.push_back (aMaterial);
}

// Reads which objects make up a block. The definition is built aside and appended at the very end,
// so an error on the way leaves no half-filled entry in the model.
void RhinoRM_Reader::ReadDefinition (RhinoBase_Model& theModel)
{
    RhinoBase_Definition aDefinition;
    myArchive->BeginChunk (0x00027FFAu);
    myArchive->BeginChunk (0x0002FFFBu);
    myArchive->Uuid();
    myArchive->EndChunk();
    myArchive->BeginChunk (0x0002FFFCu);
    const uint8_t aFirst = myArchive->Remaining() > 0 ? myArchive->Data()[myArchive->Position()] : 0;
    auto          aMembers = [&]() {
        // The argument is the size of one item, here the 16 bytes of an id.
        const size_t n = myArchive->Count (16);
        for (size_t i = 0; i < n; ++i) {
            aDefinition.members.push_back (myArchive->Uuid());
        }
    };
    // The older layout stores the members right after the id and the link type last. The newer one
    // has the link type before the strings and the members at the end, behind a flag.
    if ((aFirst >> 4) == 1) {
        myArchive->U8();
        aDefinition.id = myArchive->Uuid();
        aMembers();
        aDefinition.name = myArchive->WStringUtf8();
        for (int i = 0; i < 3; ++i) {
            myArchive->WString();
        }
        myArchive->BoundingBox();
        aDefinition.linked = myArchive->U32() == 3;
    } else if (aFirst == 0) {
        myArchive->BeginVersionChunk();
        // The component's fields: a flag each (1 present), then the value.
        myArchive->BeginChunk (0x40008002u);
        myArchive->I32();
        myArchive->I32();
        // A flag byte stands before the value even when the value is absent, so the flag is read
        // in every case and the value just when it is 1.
        if (myArchive->U8() == 1) {
            myArchive->Skip (12);
        }
        if (myArchive->U8() == 1) {
            aDefinition.id = myArchive->Uuid();
        }
        if (myArchive->U8() == 1) {
            myArchive->U32();
        }
        if (myArchive->U8() == 1) {
            myArchive->I32();
        }
        if (myArchive->U8() == 1) {
            aDefinition.name = myArchive->WStringUtf8();
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
        aDefinition.linked = myArchive->U32() == 3;
        // This chunk is opened only to be passed over by its length, whatever it holds.
        myArchive->BeginVersionChunk();
        myArchive->SkipToLimit();
        myArchive->EndChunk();
        for (int i = 0; i < 3; ++i) {
            myArchive->WString();
        }
        myArchive->BoundingBox();
        // A definition stored without members is accepted and keeps an empty list.
        if (myArchive->Bool()) {
            aMembers();
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    } else {
        // Unlike a layer or material of an unknown layout, which is kept by its place, a
        // definition would be of no use without its id and members.
        throw RhinoBase_Error ("3dm file: a block definition of an unknown layout");
    }
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    myArchive->SkipToLimit();
    myArchive->EndChunk();
    // Tested before the definition is added, so one that nothing could name does not enter the
    // model.
    if (aDefinition.id.IsNil()) {
        throw RhinoBase_Error ("3dm file: a block definition without its id");
    }
    theModel.definitions.push_back (std::move (aDefinition));
}

// Expects the attributes chunk to be open and leaves closing it to the caller, which is why the
// early returns need no cleanup. Fields that the file does not give keep their defaults.
void RhinoRM_Reader::ReadAttributes (RhinoBase_Attributes& theAttributes, const RhinoBase_Model& theModel)
{
    (void) theModel;
    const uint8_t aVersion = myArchive->U8();
    // Version 2 stores the id and layer, then a list of items: a byte that names the item, then
    // its value, until a 0 or the end of the chunk. Just the values that differ from a default
    // need to be there.
    if ((aVersion >> 4) == 2) {
        theAttributes.id    = myArchive->Uuid();
        theAttributes.layer = myArchive->I32();
        while (!myArchive->AtLimit()) {
            const uint8_t anId = myArchive->U8();
            if (anId == 0) {
                break;
            }
            // Items carry no length, so the ones not wanted must still be read with their exact
            // size. One wrong size would make the next value byte pass for an item number.
            switch (anId) {
                case 1: theAttributes.name = myArchive->WStringUtf8(); break;
                case 2: myArchive->WString(); break;
                case 4: theAttributes.material = myArchive->I32(); break;
                case 3: case 10: myArchive->I32(); break;
                // This item is a chunk of its own and can be passed over by its length.
                case 5:
                    myArchive->BeginChunk (RhinoRM_Reader_Anon);
                    myArchive->SkipToLimit();
                    myArchive->EndChunk();
                    break;
                case 6: theAttributes.color = myArchive->Color(); break;
                case 7: myArchive->Color(); break;
                case 8: myArchive->F64(); break;
                case 12: theAttributes.mode = myArchive->U8(); break;
                case 13: theAttributes.colorSource = myArchive->U8(); break;
                case 16: theAttributes.materialSource = myArchive->U8(); break;
                case 9: case 14: case 15: case 17: case 19: myArchive->U8(); break;
                case 11: theAttributes.visible = myArchive->Bool(); break;
                // A count followed by that many 4-byte entries: a count of 3 skips 12 bytes after
                // the count itself.
                case 18: {
                    const size_t n = myArchive->Count (4);
                    myArchive->Skip (4 * n);
                    break;
                }
                case 20: myArchive->Uuid(); break;
                // As for item 18, but with 32 bytes to an entry.
                case 21: {
                    const size_t n = myArchive->Count (32);
                    myArchive->Skip (32 * n);
                    break;
                }
                default:
                    // 22 and later: nothing more of ours follows.
                    myArchive->SkipToLimit();
                    break;
            }
        }
        return;
    }
    if ((aVersion >> 4) != 1) {
        VELTO_LOG_WARNING ("3dm file: object attributes of version " << (aVersion >> 4) << " are not read");
        return;
    }
    // Version 1 has no item numbers: the fields stand in a fixed order, and the minor version
    // tells how many were added at the end.
    const int aMinor = aVersion & 0x0F;
    theAttributes.id          = myArchive->Uuid();
    theAttributes.layer       = myArchive->I32();
    theAttributes.material    = myArchive->I32();
    theAttributes.color       = myArchive->Color();
    // Passes over 24 bytes between the colour and the mode.
    myArchive->Skip (4 + 16 + 4);
    theAttributes.mode           = myArchive->U8();
    theAttributes.colorSource    = myArchive->U8();
    myArchive->U8();
    theAttributes.materialSource = myArchive->U8();
    theAttributes.name           = myArchive->WStringUtf8();
    myArchive->WString();
    if (aMinor >= 1) {
        const size_t n = myArchive->Count (4);
        myArchive->Skip (4 * n);
    }
    if (aMinor >= 2) {
        theAttributes.visible = myArchive->Bool();
    }
}

// Gathers an object's type, class and attributes from the chunks of one record, then files it once
// the record is read. The decision has to wait, since the name and mode come with the attributes,
// which may follow the class.
void RhinoRM_Reader::ReadObjectRecord (RhinoBase_Model& theModel)
{
    std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
    bool                              isRead   = false;
    bool                              hasClass = false;
    std::string                       aSkipped;
    bool                              hasAttributes = false;
    const size_t                      aBegin        = myArchive->Position();
    RhinoBase_Archive::Chunk          aRecordChunk;
    std::vector<std::string>          aMismatches; //!< in the class's bytes
    // Filled by hand because the record's own chunk is held by Read; RhinoRM_Reader_Where needs it
    // to name the record in messages.
    aRecordChunk.Code  = 0x20008070u;
    aRecordChunk.Begin = aBegin;
    while (!myArchive->AtLimit()) {
        // The code is peeked at, since the object reader opens this chunk itself. Once a class was
        // met, a further one falls through to the general path and is skipped.
        if (!hasClass && myArchive->PeekCode() == 0x00027FFAu) {
            hasClass = true;
            // The class decides what the object is: a type that is not
            // read is checked against it, as a damaged type would lose the
            // object without a word.
            std::string  aTypeKind;
            const bool   isReadType = RhinoRM_Reader_IsReadType (anObject->type, aTypeKind);
            const size_t aDepth     = myArchive->Depth();
            RhinoRM_ObjectReader aReader (*myArchive, theModel.stamp);
            // A mismatch in the class's bytes is told with the object, once
            // its name is read: the geometry is made of those bytes.
            myArchive->HoldCrcMismatches();
            try {
                isRead = aReader.ReadObject (*anObject, aSkipped);
                // The class outweighs the type. A type such as 0x100 with a class that reads well
                // gives an object and a warning; if the class is not read either, the type's name
                // "light" becomes the reason for skipping.
                if (!isReadType && isRead) {
                    char aText[160];
                    std::snprintf (aText, sizeof (aText),
                                   "3dm file: the object record at byte %zu is of type 0x%X, which its class contradicts; it is read by its class",
                                   aBegin, static_cast<uint32_t> (anObject->type));
                    VELTO_LOG_WARNING (aText);
                } else if (!isReadType) {
                    aSkipped = aTypeKind;
                }
            } catch (const RhinoBase_Error& anError) {
                // Taken before the error may be passed on, so that the archive does not go on
                // holding mismatches nobody will report.
                aMismatches = myArchive->ReleaseCrcMismatches();
                if (anError.IsStructural()) {
                    throw;
                }
                // Its data are damaged (a count or size beyond its bytes, a
                // buffer that does not inflate): the object is lost, which
                // the run must end with as a loss.
                VELTO_LOG_ERROR (RhinoRM_Reader_Where (anError, myArchive->Position(), "object record", aRecordChunk)
                                 << "; the object is skipped");
                myArchive->Unwind (aDepth);
                aSkipped = "unreadable object";
                isRead   = false;
            }
            // Joined to the list rather than put in its place, as the catch block may have taken
            // some already.
            const std::vector<std::string> aHeld = myArchive->ReleaseCrcMismatches();
            aMismatches.insert (aMismatches.end(), aHeld.begin(), aHeld.end());
            continue;
        }
        const RhinoBase_Archive::Chunk aChunk = myArchive->BeginChunk();
        if (aChunk.IsValue) {
            // The type is known to the class check above just when this value comes before the
            // class; otherwise the object's default type is checked.
            if (aChunk.Code == 0x82000071u) {
                anObject->type = static_cast<int> (aChunk.Value);
            } else if (aChunk.Code == 0x8200007Fu) {
                // What follows this end mark is left to Read, which warns about the extra bytes
                // and skips them.
                break;
            }
            continue;
        }
        if (aChunk.Code == 0x02008072u) {
            // Set before reading, so that damaged attributes are not reported a second time as
            // absent ones.
            hasAttributes       = true;
            const size_t aDepth = myArchive->Depth();
            try {
                ReadAttributes (anObject->attributes, theModel);
            } catch (const RhinoBase_Error& anError) {
                if (anError.IsStructural()) {
                    throw;
                }
                VELTO_LOG_WARNING (RhinoRM_Reader_Where (anError, myArchive->Position(), "attributes", aChunk)
                                   << "; the object's attributes are left at their defaults");
                myArchive->Unwind (aDepth);
                // ReadAttributes writes its fields one by one, so an error halfway leaves some of
                // them filled. A fresh set avoids a mix of stored and default values.
                anObject->attributes = RhinoBase_Attributes();
                continue;
            }
        }
        myArchive->SkipToLimit();
        myArchive->EndChunk();
    }
    if (!hasClass) {
        // Every writer writes the class: its code is damaged, and the
        // object it held is lost.
        VELTO_LOG_ERROR ("3dm file: the object record at byte " << aBegin << " holds no class record (missing or damaged); the object is skipped");
    }
    // Told after the loop so that the message can give the object's name. The first mismatch is
    // named and the others counted: three of them read as the first "and 2 more".
    if (isRead && !aMismatches.empty()) {
        // The shape is read from damaged bytes and may be wrong, unseen by
        // any check after this one: a loss the run must end with.
        VELTO_LOG_ERROR ("3dm file: object '" << anObject->attributes.name << "' (the object record at byte " << aBegin
                                              << ") fails the CRC of " << aMismatches.front()
                                              << (aMismatches.size() > 1 ? " and " + std::to_string (aMismatches.size() - 1) + " more" : std::string())
                                              << ": its geometry is read from damaged bytes and may be wrong");
    } else {
        // What was not read cannot be wrong in the model.
        std::for_each (aMismatches.begin(), aMismatches.end(), RhinoBase_Archive::WarnCrcMismatch);
    }
    if (isRead && !hasAttributes) {
        VELTO_LOG_WARNING ("3dm file: the object record at byte " << aBegin << " has no attributes; its layer, name and colour are the defaults");
    }
    // Members are kept apart from the objects, so that they do not also appear in the model at the
    // place where they were drawn.
    if (isRead && anObject->attributes.mode == 3) {
        // A member of a block definition: placed only through references.
        theModel.members.push_back (anObject);
        return;
    }
    // Objects that were not read are counted by reason, block members included. A record without a
    // class has no reason set and counts as "object without geometry".
    if (!isRead) {
        ++theModel.skipped[aSkipped.empty() ? std::string ("object without geometry") : aSkipped];
        return;
    }
    theModel.objects.push_back (anObject);
}

} // namespace internal
} // namespace velto
