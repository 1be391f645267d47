/*
 * Reads an XT transmit stream into a ParaBase_Model. Parse runs three steps in a fixed order:
 * ParseHeader for the optional text header, ParseFileData for the format, version and schema key,
 * and ParseEntities for the records. The second step chooses the value parser and the driver sets
 * that the third depends on. A file may embed a schema, whose type descriptions stand between the
 * records; these are turned into drivers kept for this parse. References between nodes are
 * resolved at the end mark, once the whole table is filled.
 */
#include <ParaBase_Parser.hxx>

#include <Base_StreamProgressStatusHelper.hxx>
#include <ParaBase_BinaryDataParser.hxx>
#include <ParaBase_CustomDriver.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_TextDataParser.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <istream>
#include <sstream>

namespace velto {
namespace internal {
namespace ParaBase {

namespace {

// The banners are compared with whole lines. ReadLine drops both kinds of line end, so files with
// "\r\n" match as well.
const char* const THE_PARA_BANNER_1 =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************";
const char* const THE_PARA_BANNER_2 =
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************";

// Bounds the memory taken by input that has no line end or ";" where one is expected.
const size_t THE_PARA_HEADER_LINE_LIMIT = 16383;

//! Tells the entries of the file's list of parts (its first node) that name
//! no node, their link damaged: the part each listed is not read.
void ParaBase_Parser_TellEmptyPartEntries (const ParaBase_Model& theModel)
{
    // The cast gives null for an empty model as well as for a first node of another kind; such
    // models have no list to check.
    const POINTER_LIS_BLOCK* aBlock = dynamic_cast<const POINTER_LIS_BLOCK*> (theModel.Find (1).get());
    if (!aBlock) {
        return;
    }
    // The stated count is held within 0 and the number of entries present: a count of 5 with 3
    // entries checks 3, and a negative count checks none.
    const size_t aCount   = std::min (static_cast<size_t> (std::max (aBlock->n_entries, 0)), aBlock->entries.size());
    size_t       aNbEmpty = 0;
    size_t       aFirst   = 0;
    for (size_t i = 0; i < aCount; ++i) {
        // The counter is raised for empty entries alone, as the test before it fails for the
        // others. The position kept is that of the first empty entry, counted from 1.
        if (!aBlock->entries[i].HasEntity() && aNbEmpty++ == 0) {
            aFirst = i + 1;
        }
    }
    if (aNbEmpty > 0) {
        VELTO_LOG_ERROR (ParaBase_Entity::MessageName (aBlock->Tag(), "POINTER_LIS_BLOCK")
                         << ", the file's list of parts: " << aNbEmpty << " of its " << aCount << " entries name no node (the first: entry "
                         << aFirst << "), a link damaged: the parts they listed are lost");
    }
}

//! Skips blanks, tabs, line ends and form feeds; false on a failed stream.
bool ParaBase_Parser_SkipSpace (std::istream& theStream)
{
    // The buffer is read directly, so the stream does not notice the end by itself; that is why
    // eofbit is set by hand here and in the two readers below.
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        return false;
    }
    for (;;) {
        // The character is looked at first and taken once it proves to be space, so the first
        // other character stays for the next read.
        const int aChar = aBuf->sgetc();
        if (aChar == std::char_traits<char>::eof()) {
            theStream.setstate (std::ios_base::eofbit);
            return false;
        }
        if (aChar != ' ' && aChar != '\t' && aChar != '\n' && aChar != '\r' && aChar != '\f' && aChar != '\v') {
            return true;
        }
        aBuf->sbumpc();
    }
}

//! A header line: up to the first line end (at most 16383 characters), the
//! line ends after it consumed too. False when nothing could be read.
bool ParaBase_Parser_ReadLine (std::istream& theStream, std::string& theLine)
{
    theLine.clear();
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        return false;
    }
    bool isAny = false;
    for (;;) {
        const int aChar = aBuf->sbumpc();
        if (aChar == std::char_traits<char>::eof()) {
            // A last line without a line end still counts when it has characters. The stream is no
            // longer good after it, so the next call returns false.
            theStream.setstate (std::ios_base::eofbit);
            return isAny;
        }
        isAny = true;
        if (aChar == '\n' || aChar == '\r') {
            break;
        }
        theLine.push_back (static_cast<char> (aChar));
        // At the limit the rest of the line stays in the stream and comes back as the next line.
        if (theLine.size() >= THE_PARA_HEADER_LINE_LIMIT) {
            return true;
        }
    }
    // This takes the second half of "\r\n" and also blank lines: after "a\r\n\r\nb" the next call
    // starts at "b".
    for (;;) {
        const int aChar = aBuf->sgetc();
        if (aChar != '\n' && aChar != '\r') {
            break;
        }
        aBuf->sbumpc();
    }
    return true;
}

//! A header chunk: up to the next ";" (consumed), at most 16383 characters.
bool ParaBase_Parser_ReadChunk (std::istream& theStream, std::string& theChunk)
{
    theChunk.clear();
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        return false;
    }
    for (;;) {
        const int aChar = aBuf->sbumpc();
        if (aChar == std::char_traits<char>::eof()) {
            // Unlike a line, a chunk cut off by the end of the input is a failure, since its ";"
            // is required.
            theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
            return false;
        }
        if (aChar == ';') {
            return true;
        }
        theChunk.push_back (static_cast<char> (aChar));
        if (theChunk.size() >= THE_PARA_HEADER_LINE_LIMIT) {
            return true;
        }
    }
}

//! The leading decimal digits of a text (0 without any), as strtol reads
//! them: header values and key parts may carry text after their number.
int ParaBase_Parser_LeadingInt (const std::string& theText)
{
    return static_cast<int> (std::strtol (theText.c_str(), nullptr, 10));
}

//! Where theStream stands, also after a failed read; -1 when it cannot tell.
long long ParaBase_Parser_Offset (std::istream& theStream)
{
    std::streambuf* aBuf = theStream.rdbuf();
    if (!aBuf) {
        return -1;
    }
    // The buffer is asked rather than tellg, because tellg gives -1 once the stream has failed,
    // which is just when messages need the position.
    const std::streampos aPos = aBuf->pubseekoff (0, std::ios_base::cur, std::ios_base::in);
    return aPos < 0 ? -1 : static_cast<long long> (aPos);
}

//! Logs why the XT data cannot be read and where the stream stands; false.
bool ParaBase_Parser_Fail (std::istream& theStream, const std::string& theWhat)
{
    const long long anOffset = ParaBase_Parser_Offset (theStream);
    if (anOffset >= 0) {
        VELTO_LOG_ERROR ("XT data cannot be read: " << theWhat << " (reading stopped at byte " << anOffset << ")");
    } else {
        VELTO_LOG_ERROR ("XT data cannot be read: " << theWhat);
    }
    return false;
}

//! "type 29 (POINT)" for messages.
std::string ParaBase_Parser_TypeText (int theCode, const ParaBase_RMDriver* theDriver)
{
    std::ostringstream aText;
    aText << "type " << theCode;
    if (theDriver && theDriver->TypeName() && *theDriver->TypeName()) {
        aText << " (" << theDriver->TypeName() << ")";
    }
    return aText.str();
}

} // namespace

// A format kind of -1 means that no data start has been recognized yet, and an input size of -1
// that the size is not known.
Parser::Parser() : myFormatKind (-1), myOwnDrivers (new ParaBase_SchemaDriver()), myInputSize (-1)
{
    ParaBase_Helper::InitStatic();
}

Parser::~Parser() {}

bool Parser::Parse (std::istream& theStream, bool theSkipHeader, const Base_ProgressStatus& theStatus)
{
    bool isHeader = false;
    if (!theSkipHeader) {
        // The first character stays in the stream, as ParseHeader compares the whole banner. On an
        // empty input this look sets eofbit, which the check of the stream below relies on. With
        // theSkipHeader the stream must already stand at the start of the data.
        const int aFirst = theStream.peek();
        isHeader         = aFirst == '*';
    }
    // Everything left by an earlier parse is dropped before the first possible failure, so a
    // failed call does not leave the previous model behind.
    myModel.reset();
    myParser.reset();
    myFileDrivers.reset();
    myBaseDrivers.reset();
    myLatestDrivers.reset();
    myOwnDrivers.reset (new ParaBase_SchemaDriver());
    myFormatKind = -1;
    mySchemaKey.clear();
    if (!theStream.good()) {
        // Nothing at all before the end: an empty file, not a damaged one.
        const bool isEmpty = theStream.eof() && !theStream.bad();
        return ParaBase_Parser_Fail (theStream, isEmpty ? "the input is empty" : "the input cannot be read");
    }
    // What is left of the input bounds every count, length and tag a record
    // may give.
    myInputSize                 = -1;
    const std::streampos aStart = theStream.tellg();
    if (aStart >= 0) {
        theStream.seekg (0, std::ios_base::end);
        const std::streampos anEnd = theStream.tellg();
        if (anEnd >= 0) {
            // This is the position of the end counted from the beginning of the stream, not the
            // distance from aStart. A stream that cannot tell its position keeps -1, and
            // ParseEntities then uses a fixed limit for tags.
            myInputSize = static_cast<long long> (anEnd);
        }
        theStream.seekg (aStart);
        if (!theStream.good()) {
            return ParaBase_Parser_Fail (theStream, "the input cannot be positioned back at its start");
        }
    }
    myModel = std::make_shared<ParaBase_Model>();
    if (isHeader && !ParseHeader (theStream)) {
        return false;
    }
    if (!ParseFileData (theStream)) {
        return false;
    }
    return ParseEntities (theStream, theStatus);
}

bool Parser::ParseHeader (std::istream& theStream)
{
    if (!theStream.good()) {
        return ParaBase_Parser_Fail (theStream, "the input cannot be read");
    }
    // Parse has made the model already; this serves a call of ParseHeader on its own.
    if (!myModel) {
        myModel = std::make_shared<ParaBase_Model>();
    }
    FileHeader& aHeader = *myModel->Header();
    std::string aLine;
    if (!ParaBase_Parser_SkipSpace (theStream) || !ParaBase_Parser_ReadLine (theStream, aLine)
        || aLine != THE_PARA_BANNER_1) {
        return ParaBase_Parser_Fail (theStream, "the header block does not open with the first banner line \"**ABCDEF...\"");
    }
    if (!ParaBase_Parser_ReadLine (theStream, aLine) || aLine != THE_PARA_BANNER_2) {
        return ParaBase_Parser_Fail (theStream, "the header block's second line is not the banner \"**PARASOLID !...\"");
    }
    std::string aChunk;
    for (;;) {
        // Text before the first section is skipped chunk by chunk. The ";" after "**PART1" is
        // consumed with it, so the next chunk begins with the first field.
        if (!ParaBase_Parser_ReadChunk (theStream, aChunk)) {
            return ParaBase_Parser_Fail (theStream, "the header block ends before its \"**PART1\" section");
        }
        if (aChunk.find ("**PART1") != std::string::npos) {
            break;
        }
    }
    for (;;) {
        if (!ParaBase_Parser_SkipSpace (theStream) || !ParaBase_Parser_ReadChunk (theStream, aChunk)) {
            return ParaBase_Parser_Fail (theStream, "the header block ends before its \"**PART3\" section");
        }
        if (aChunk.find ("**PART3") != std::string::npos) {
            break;
        }
        std::string aClean;
        aClean.reserve (aChunk.size());
        // A field may be wrapped over several lines; without its line ends "KEY=ab\ncd" has the
        // value "abcd".
        for (const char c : aChunk) {
            if (c != '\n' && c != '\r') {
                aClean.push_back (c);
            }
        }
        // The first "=" separates key and value, so "KEY=a=b" has the value "a=b". Chunks without
        // one, section marks among them, carry no field and are passed over.
        const size_t anEqual = aClean.find ('=');
        if (anEqual == std::string::npos) {
            continue;
        }
        const std::string aKey   = aClean.substr (0, anEqual);
        const std::string aValue = aClean.substr (anEqual + 1);
        // Text fields are found by key. The user field size is a number and is handled apart, its
        // key compared without regard to case; other keys are ignored.
        if (TCollection_ExtendedString* aField = aHeader.ChangeTextField (aKey.c_str())) {
            // One UTF-16 unit per byte.
            TCollection_ExtendedString aText;
            for (const char c : aValue) {
                // The cast through unsigned char keeps bytes above 127 from turning negative: E9
                // becomes the unit 00E9 and not FFE9.
                aText.AssignCat (static_cast<Standard_ExtCharacter> (static_cast<unsigned char> (c)));
            }
            *aField = aText;
        } else if (aKey.size() == 10 && strncasecmp (aKey.c_str(), "USFLD_SIZE", 10) == 0) {
            aHeader.UserFieldSize = ParaBase_Parser_LeadingInt (aValue);
        }
    }
    for (;;) {
        if (!ParaBase_Parser_ReadLine (theStream, aLine)) {
            return ParaBase_Parser_Fail (theStream, "the header block ends without its \"**END_OF_HEADER\" line");
        }
        // ReadLine has also taken the line ends after this mark, so the stream now stands on the
        // character that tells the format.
        if (aLine.find ("**END_OF_HEADER") != std::string::npos) {
            return true;
        }
    }
}

bool Parser::ParseFileData (std::istream& theStream)
{
    if (!myModel) {
        myModel = std::make_shared<ParaBase_Model>();
    }
    FileHeader& aHeader = *myModel->Header();
    // This character is consumed and decides the format: kind 0 is text, kind 1 is "B" and kind 3
    // is "PS". ParseEntities later needs the kind to judge the end mark.
    const int   aFirst  = theStream.get();
    bool        isShortVersionLength = false;
    if (aFirst == 'T') {
        myFormatKind = 0;
        myParser.reset (new TextDataParser());
    } else if (aFirst == 'B') {
        myFormatKind      = 1;
        // The second byte is looked at and left in place, as it is already part of the version
        // string read below.
        const int aSecond = theStream.peek();
        myParser.reset (new BinaryDataParser (aSecond == 0));
    } else {
        // Filled with ones, so that places a short read does not reach cannot pass for the two
        // zero bytes.
        char aRest[3] = {1, 1, 1};
        theStream.read (aRest, 3);
        if (!theStream.good() || aFirst != 'P' || aRest[0] != 'S' || aRest[1] != 0 || aRest[2] != 0) {
            return ParaBase_Parser_Fail (theStream, "the data starts with neither \"T\" (text), \"B\" (binary) nor \"PS\" and two "
                                                    "zero bytes: this is no XT transmit data");
        }
        // The two zero bytes are the high half of the 32-bit length that
        // follows: what is left of it is a 16-bit length.
        isShortVersionLength = true;
        myFormatKind         = 3;
        myParser.reset (new BinaryDataParser (true));
    }
    myParser->SetInputEnd (myInputSize);
    // A provisional schema id for reading the version and the key; the real one stands in the key
    // and is set right after it is known.
    myParser->SetSchemaId (1);

    std::string aVersion;
    if (isShortVersionLength) {
        // The second argument is the width of the length in bytes: two here, since the "PS" branch
        // has already taken the upper two.
        myParser->ParseString (theStream, 2, aVersion);
    } else {
        myParser->ParseString (theStream, 4, aVersion);
    }
    ParasolidVersion (aVersion, aHeader.MajorVersion, aHeader.MinorVersion, aHeader.BuildNumber);

    myParser->ParseString (theStream, 4, mySchemaKey);
    SchemaId (mySchemaKey, aHeader.FileSchemaId, aHeader.EmbeddedBaseSchemaId);
    myParser->SetSchemaId (aHeader.FileSchemaId);

    ParaBase_SchemaDriverTable& aTable = ParaBase_SchemaDriverTable::GlobalInstance();
    myLatestDrivers                    = aTable.LatestSupportedDriver();

    size_t anUnderscores = 0;
    // A key such as "SCH_3200193_32001_13006" has three underscores, and its fourth part names the
    // base schema that the embedded one is described against.
    for (const char c : mySchemaKey) {
        anUnderscores += c == '_' ? 1 : 0;
    }
    const bool isEmbedded = aHeader.FileSchemaId > BaseSchemaId() && anUnderscores >= 3;
    if (isEmbedded && !aTable.FindOrCreateDriver (aHeader.EmbeddedBaseSchemaId, myBaseDrivers)) {
        // ParseEntities takes a non-empty myBaseDrivers as the sign that type descriptions are to
        // be read, so nothing may be left in it after a failed lookup.
        myBaseDrivers.reset();
    }
    if (!aTable.FindOrCreateDriver (aHeader.FileSchemaId, myFileDrivers)) {
        if (!myBaseDrivers) {
            std::ostringstream aWhat;
            // The reads above are not checked one by one. A cut in the version or key shows here,
            // and the message then speaks of the data rather than of an unknown schema.
            if (theStream.fail()) {
                aWhat << "the file data ends or is damaged before its schema key";
            } else {
                aWhat << "the schema key \"" << mySchemaKey << "\" names schema " << aHeader.FileSchemaId
                      << ", which no built-in schema covers, and the file embeds no schema";
            }
            return ParaBase_Parser_Fail (theStream, aWhat.str());
        }
        // A schema newer than the built-in ones: every driver comes from the
        // embedded schema, into this parse's own set; the shared registry is
        // left as it is, so one file never decides how another reads.
        myFileDrivers = std::make_shared<ParaBase_SchemaDriver>();
    }
    if (isEmbedded) {
        // The value is not used, but it stands between the key and the user field size, so it has
        // to be read to keep the position right.
        short aMaxType = 0;
        myParser->Parse (theStream, aMaxType);
    }
    // The size given in the data takes the place of one read from the header block.
    myParser->Parse (theStream, aHeader.UserFieldSize);
    return true;
}

bool Parser::FindDriver (int theTypeId, boost::intrusive_ptr<ParaBase_RMDriver>& theDriver) const
{
    // Drivers made for this parse are asked first. They are added just for types that neither set
    // knew, so they do not hide a driver of the file's schema.
    return myOwnDrivers->FindDriver (theTypeId, theDriver) || (myFileDrivers && myFileDrivers->FindDriver (theTypeId, theDriver));
}

// Reads records until the end mark. A record is a type number, in files with an embedded schema
// the description of that type before its first use, and then the fields, which the driver of the
// type pastes into a new node. A false result can leave a partly filled model whose references are
// unresolved.
bool Parser::ParseEntities (std::istream& theStream, const Base_ProgressStatus& theStatus) const
{
    if (!myParser || !myModel) {
        return ParaBase_Parser_Fail (theStream, "the file data was not read before the records");
    }
    const DataParser& aParser    = *myParser;
    ParaBase_Model&   aModel     = *myModel;
    const bool        isEmbedded = static_cast<bool> (myBaseDrivers);
    // A tag indexes the node table: one the input could not have numbered is
    // refused rather than grown to.
    const long long aMaxTag = myInputSize >= 0 ? std::max<long long> (myInputSize, 1 << 16) : (1LL << 26);

    // A node takes some 30 bytes of a file or more.
    if (myInputSize > 0) {
        // An estimate for the map, not a limit: 3200000 bytes reserve room for 100000 nodes. The
        // cap at 1 << 26 keeps the number within an int.
        aModel.ReserveNodes (static_cast<int> (std::min<long long> (myInputSize / 32, 1 << 26)));
    }
    Base_StreamProgressStatusHelper aProgress (theStream, theStatus, 10000);
    // One flag for each value a short can take, telling whether the description of that type has
    // been read.
    std::vector<bool>               aSeen (65536, false);
    // The last record read, for the messages of a failure after it.
    long long   aNbRecords = 0;
    std::string aLastRecord;
    // Tags given to two records: the later record replaces the earlier one.
    long long   aNbRepeated = 0;
    std::string aFirstRepeated;
    // The last record is captured by reference, so the text tells where reading stood at the
    // moment of the failure.
    auto anAfterLast = [&aLastRecord]() {
        return aLastRecord.empty() ? std::string (" before the first record") : " after the record " + aLastRecord;
    };
    for (;;) {
        // Taken before the type is read, so that messages can name the byte where the record
        // begins.
        const long long aStart = ParaBase_Parser_Offset (theStream);
        short           aCode  = 0;
        if (!aParser.Parse (theStream, aCode)) {
            return ParaBase_Parser_Fail (theStream, "the data ends or is damaged where a record type or the end mark was expected"
                                                        + anAfterLast() + " (" + std::to_string (aNbRecords) + " records read)");
        }
        // A zero in place of a type is passed over and does not count as a record.
        if (aCode == 0) {
            continue;
        }
        if (aCode == 1) {
            // Starting at -1 keeps an unread value from looking like a valid second half of the
            // mark. Text accepts 0 or 1 after the mark, the binary forms just 1.
            short aValue = -1;
            if (!aParser.Parse (theStream, aValue)) {
                return ParaBase_Parser_Fail (theStream, "the data ends or is damaged inside the end mark");
            }
            if (myFormatKind == 0) {
                if (aValue != 0 && aValue != 1) {
                    return ParaBase_Parser_Fail (theStream, "the end mark 1 is followed by " + std::to_string (aValue)
                                                                + " where 0 or 1 was expected");
                }
                // The line end after the mark belongs to it and is taken too, which leaves the
                // stream behind the XT data.
                if (theStream.good() && theStream.peek() == '\n') {
                    theStream.get();
                }
            } else if (aValue != 1) {
                return ParaBase_Parser_Fail (theStream, "the end mark 1 is followed by " + std::to_string (aValue)
                                                            + " where 1 was expected");
            }
            if (aNbRepeated > 0) {
                VELTO_LOG_WARNING ("XT data: " << aNbRepeated << " records repeat the tag of an earlier record (the first: "
                                               << aFirstRepeated << "); each replaces the earlier record, which is lost");
            }
            const ParaBase_Model::EntityTable& aNodes = aModel.Entities();
            long long                          aNbDangling = 0;
            std::string                        aFirstDangling;
            // References wait until here because a record may name a tag that comes later in the
            // file. Index 0 holds the empty handle and is skipped by the null test.
            for (int i = 0; i < aNodes.Length(); ++i) {
                const opencascade::handle<ParaBase_Entity>& aNode = aNodes.Value (i);
                // ResolveReferences must stand before the counter: it has to run for each node,
                // while the counter is raised for failures alone.
                if (!aNode.IsNull() && !aNode->ResolveReferences (aModel) && aNbDangling++ == 0) {
                    aFirstDangling = "tag " + std::to_string (aNode->Tag()) + " (" + aNode->DynamicType()->Name() + ")";
                }
            }
            if (aNbDangling > 0) {
                VELTO_LOG_WARNING ("XT data: " << aNbDangling << " nodes refer to tags that no record carries (the first: "
                                               << aFirstDangling << "); those references are left empty");
            }
            // Has to follow the loop above, since before it the entries of the list are not yet
            // linked to their nodes.
            ParaBase_Parser_TellEmptyPartEntries (aModel);
            return true;
        }
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        const bool                              isFound = FindDriver (aCode, aDriver);
        if (isEmbedded) {
            // Shifts a short into the range 0 to 65535, so negative types find a place as well:
            // type 29 uses flag 32797.
            const size_t aSeenIndex = static_cast<size_t> (static_cast<int> (aCode) + 32768);
            if (aSeen[aSeenIndex]) {
                if (!isFound) {
                    return ParaBase_Parser_Fail (theStream, "record " + ParaBase_Parser_TypeText (aCode, nullptr)
                                                                + " comes again, and neither the schema nor the embedded "
                                                                  "schema gave a way to read it" + anAfterLast());
                }
            } else {
                aSeen[aSeenIndex] = true;
                NamePair    aNames;
                FieldVector aFields;
                EditVector  anEdits;
                // The description is read even when a driver is already known. Its bytes stand
                // before the fields of the first record of the type, and unread they would be
                // taken for those fields.
                if (!ParseEmbeddedSchemaType (aCode, theStream, aNames, aFields, anEdits)) {
                    return ParaBase_Parser_Fail (theStream, "the embedded schema's description of record " + ParaBase_Parser_TypeText (aCode, aDriver.get())
                                                                + " is cut or damaged");
                }
                // A driver of the file's schema goes before the description. One that is made here
                // is stored, so later records of the type find it through FindDriver.
                if (!isFound) {
                    aDriver = CreateEntityDriverFromEmbeddedSchema (aCode, aNames, aFields, anEdits);
                    if (aDriver) {
                        myOwnDrivers->AddDriver (aCode, aDriver);
                    }
                }
            }
        }
        if (!aDriver) {
            return ParaBase_Parser_Fail (theStream, "record type " + std::to_string (aCode)
                                                        + (aStart >= 0 ? " from byte " + std::to_string (aStart) : std::string())
                                                        + " is unknown to the schema \""
                                                        + mySchemaKey + "\"" + (isEmbedded ? " and to the embedded schema" : "")
                                                        + anAfterLast() + " (a damaged record or record type)");
        }
        const opencascade::handle<ParaBase_Entity> aNode = aDriver->NewEmpty();
        std::string aNonFinite, aNonFiniteField;
        // Clears what earlier reads may have gathered, so that the count taken after Paste belongs
        // to this record.
        aParser.TakeNonFinite (aNonFinite, aNonFiniteField);
        // Paste gives no result: a failure shows below as a tag under 1 or as a failed stream.
        aDriver->Paste (theStream, aParser, *aNode);
        const int aTag = aNode->Tag();
        const std::string aRecord = ParaBase_Parser_TypeText (aCode, aDriver.get()) + " with tag " + std::to_string (aTag)
                                  + (aStart >= 0 ? " from byte " + std::to_string (aStart) : std::string());
        const int aNbNonFinite = aParser.TakeNonFinite (aNonFinite, aNonFiniteField);
        if (aTag >= 1) {
            // Checked before the node is bound, because binding is what would make the table grow.
            // A file of 10000 bytes still allows tags up to 65536.
            if (aTag > aMaxTag) {
                return ParaBase_Parser_Fail (theStream, "the record " + aRecord + " has a tag larger than the input could number ("
                                                            + std::to_string (aMaxTag) + ")");
            }
            if (aNbNonFinite > 0 && !theStream.fail()) {
                // A place, direction or size that is no number would reach
                // the geometry as such: the node is left out, and what refers
                // to it is told as referring to no record.
                VELTO_LOG_WARNING ("XT data: the record " << aRecord << ": its field " << aNonFiniteField
                                   << " holds no finite number (\"" << aNonFinite << "\")"
                                   << (aNbNonFinite > 1 ? ", with " + std::to_string (aNbNonFinite - 1) + " more such number(s)" : std::string())
                                   << "; the record is skipped");
            } else {
                // The look-up must come before Bind, which puts the new node in the place of the
                // old one.
                if (!aModel.Find (aTag).IsNull() && aNbRepeated++ == 0) {
                    aFirstRepeated = aRecord;
                }
                aModel.Bind (aTag, aNode);
            }
        }
        ++aNbRecords;
        aLastRecord = aRecord;
        // After a cancel the references of the nodes read so far stay unresolved.
        if (!aProgress.CheckAndUpdate()) {
            VELTO_LOG_WARNING ("XT data: reading was canceled after " << aNbRecords << " records");
            return false;
        }
        if (aTag < 1) {
            return ParaBase_Parser_Fail (theStream, "the record " + aRecord + " has no tag of 1 or more: it is cut or damaged");
        }
        // The node may already be in the table at this point; the false result is what tells that
        // the model is incomplete.
        if (theStream.fail()) {
            return ParaBase_Parser_Fail (theStream, "the record " + aRecord + " ends early or holds a value that cannot be read");
        }
    }
}

// Reads one type description into the three output lists, which the caller passes in empty. With a
// base driver for the type the description is a list of edits to its fields; without one it gives
// two names and the fields in full.
bool Parser::ParseEmbeddedSchemaType (int theTypeId, std::istream& theStream, NamePair& theNames,
                                      FieldVector& theFields, EditVector& theEdits) const
{
    const DataParser& aParser = *myParser;
    unsigned char     aCount  = 0;
    if (!aParser.Parse (theStream, aCount)) {
        return false;
    }
    // 255 stands for a type that is unchanged against the base schema. Nothing follows it, and the
    // empty lists make CreateEntityDriverFromEmbeddedSchema return the base driver.
    if (aCount == 255) {
        return true;
    }
    auto aReadField = [&aParser, &theStream, &theFields]() -> bool {
        std::string aName;
        short       aPointerClass = 0;
        int         anElements    = 0;
        if (!aParser.ParseString (theStream, 1, aName) || !aParser.Parse (theStream, aPointerClass)
            || !aParser.ParsePositiveInt (theStream, anElements)) {
            return false;
        }
        // A pointer class other than 0 marks a pointer field, which has no type letter in the file
        // and gets "p". For class 0 the type follows as a text of exactly one character.
        char aType = 'p';
        if (aPointerClass == 0) {
            std::string aTypeText;
            if (!aParser.ParseString (theStream, 1, aTypeText) || aTypeText.size() != 1) {
                return false;
            }
            aType = aTypeText[0];
        }
        bool isTransmit = true;
        // The flag is present in the file just for an element count of 1, the count that marks a
        // type of variable length; the order of the test keeps other fields from reading a byte
        // too many.
        if (anElements == 1 && !aParser.Parse (theStream, isTransmit)) {
            return false;
        }
        theFields.emplace_back (aName.c_str(), aPointerClass, anElements, aType, isTransmit);
        return true;
    };

    boost::intrusive_ptr<ParaBase_RMDriver> aBase;
    if (myBaseDrivers && myBaseDrivers->FindDriver (theTypeId, aBase)) {
        // The base driver's fields are walked by "C" and "D": an edit list
        // that walks past them does not describe this type.
        const ParaBase_RMDriver::FieldList* aBaseFields = aBase->SchemaFields();
        // A base driver without a field list can still be counted by its readers, so the bounds
        // check below works for it as well.
        const size_t aBaseCount = aBaseFields ? aBaseFields->size() : aBase->FieldReaders().size();
        size_t       aPosition  = 0;
        for (;;) {
            char aLetter = 0;
            if (!aParser.Parse (theStream, aLetter)) {
                return false;
            }
            // The letters are kept in order, "Z" included, as they are replayed later against the
            // base fields. Letters without a meaning here are stored and have no effect.
            theEdits.push_back (aLetter);
            if (aLetter == 'Z') {
                return true;
            }
            if (aLetter == 'C' || aLetter == 'D') {
                if (aPosition >= aBaseCount) {
                    return false;
                }
                // The description of a field stands right behind its "A" or "I", so it must be
                // read before the next letter. Neither letter moves the position in the base
                // fields.
                ++aPosition;
            } else if ((aLetter == 'A' || aLetter == 'I') && !aReadField()) {
                return false;
            }
        }
    }
    if (!aParser.ParseString (theStream, 1, theNames.first) || !aParser.ParseString (theStream, 1, theNames.second)) {
        return false;
    }
    // In this form the first byte is the number of fields, 0 to 254; in the edit form above it is
    // not used, as "Z" ends the list.
    for (int i = 0; i < aCount; ++i) {
        if (!aReadField()) {
            return false;
        }
    }
    return theStream.good();
}

// Builds the driver for a type from what ParseEmbeddedSchemaType read. A null result means that no
// driver can be given, and ParseEntities then stops with an unknown record type.
boost::intrusive_ptr<ParaBase_RMDriver> Parser::CreateEntityDriverFromEmbeddedSchema (int theTypeId,
                                                                                      const NamePair& theNames,
                                                                                      const FieldVector& theFields,
                                                                                      const EditVector& theEdits) const
{
    boost::intrusive_ptr<ParaBase_RMDriver> aBase;
    if (myBaseDrivers) {
        myBaseDrivers->FindDriver (theTypeId, aBase);
    }
    // The unchanged type arrives here and gets the base driver as it is, or null when the base
    // schema does not know the type.
    if (theFields.empty()) {
        return aBase;
    }
    boost::intrusive_ptr<ParaBase_RMDriver> aLatest;
    if (myLatestDrivers) {
        myLatestDrivers->FindDriver (theTypeId, aLatest);
    }
    // A newest driver without a field list cannot be searched by name, so it counts as having no
    // fields to offer.
    const bool isLatestFields = aLatest && aLatest->SchemaFields();

    // A field named in the description: the newest schema's own field of that
    // name, else the base schema's, else one read and thrown away.
    auto anAddNamed = [&aLatest, isLatestFields] (ParaBase_RMDriver& theDriver, const ParaBase_SchemaField& theField,
                                                   const ParaBase_RMDriver* theBase) {
        if (isLatestFields) {
            const int anIndex = aLatest->FindField (theField.Name());
            if (anIndex >= 0) {
                theDriver.CopyField (*aLatest, static_cast<size_t> (anIndex));
                return;
            }
        }
        if (theBase) {
            const int anIndex = theBase->FindField (theField.Name());
            if (anIndex >= 0) {
                theDriver.CopyField (*theBase, static_cast<size_t> (anIndex));
                return;
            }
        }
        theDriver.AddFieldWithDummyDriver (theField);
    };

    boost::intrusive_ptr<ParaBase_RMDriver> aNew;
    if (aBase) {
        const ParaBase_RMDriver::FieldList* aBaseFields = aBase->SchemaFields();
        if (!aBaseFields) {
            // Edits need a list to work on, so without one no driver can be made.
            return nullptr;
        }
        aNew = aBase->EmptyClone();
        // The clone starts without fields, and its length flag is carried over by hand.
        aNew->SetVariableLength (aBase->IsVariableLength());
        size_t i = 0;
        size_t j = 0;
        // i walks the base fields and j the described ones. With base fields f1, f2, f3 and the
        // edits "CCICZ" the result is f1, f2, the new field, f3; a "D" in place of the first "C"
        // would leave f1 out. The order matters, as it is the order in which a record's values are
        // read.
        for (const char anEdit : theEdits) {
            if (anEdit == 'C') {
                if (i >= aBaseFields->size()) {
                    return nullptr;
                }
                aNew->CopyField (*aBase, i++);
            } else if (anEdit == 'D') {
                if (i >= aBaseFields->size()) {
                    return nullptr;
                }
                ++i;
            } else if (anEdit == 'A' || anEdit == 'I') {
                if (j >= theFields.size()) {
                    return nullptr;
                }
                anAddNamed (*aNew, theFields[j++], aBase.get());
            }
        }
    } else {
        // With no base driver, the newest schema's driver supplies the kind of node. A type it
        // does not know either gets a custom driver under the first name from the file.
        if (aLatest) {
            aNew = aLatest->EmptyClone();
            aNew->SetVariableLength (aLatest->IsVariableLength());
        } else {
            aNew = new ParaBase_CustomDriver (theTypeId, theNames.first);
        }
        for (const ParaBase_SchemaField& aField : theFields) {
            anAddNamed (*aNew, aField, nullptr);
        }
    }
    // When the fields agree with the newest schema in number, order and content, its own driver is
    // returned and the one just built is dropped.
    if (isLatestFields) {
        const ParaBase_RMDriver::FieldList* aLatestFields = aLatest->SchemaFields();
        const ParaBase_RMDriver::FieldList* aNewFields    = aNew->SchemaFields();
        if (aNewFields && aLatestFields->size() == aNewFields->size()) {
            bool isSame = true;
            for (size_t k = 0; k < aNewFields->size() && isSame; ++k) {
                isSame = (*aLatestFields)[k].IsSameAs ((*aNewFields)[k]);
            }
            if (isSame) {
                return aLatest;
            }
        }
    }
    // One field with an element count of 1 makes the type variable in length. This sets the flag
    // and does not take back one that was copied from another driver.
    if (const ParaBase_RMDriver::FieldList* aNewFields = aNew->SchemaFields()) {
        for (const ParaBase_SchemaField& aField : *aNewFields) {
            if (aField.Count() == 1) {
                aNew->SetVariableLength (true);
                break;
            }
        }
    }
    return aNew;
}

// Reads the schema ids from a key whose parts are joined by underscores. "SCH_3200193_32001_13006"
// gives schema 32001 and base schema 13006. Both stay -1 when the key does not have three to five
// parts.
void Parser::SchemaId (const std::string& theKey, int& theSchemaId, int& theBaseSchemaId)
{
    theSchemaId     = -1;
    theBaseSchemaId = -1;
    std::vector<std::string> aParts;
    std::string              aPart;
    bool                     isInPart = false;
    for (const char c : theKey) {
        // A part is stored when an underscore ends it, so several underscores in a row make no
        // empty parts.
        if (c == '_') {
            if (isInPart) {
                aParts.push_back (aPart);
                aPart.clear();
                isInPart = false;
            }
            continue;
        }
        aPart.push_back (c);
        isInPart = true;
    }
    if (isInPart) {
        aParts.push_back (aPart);
    }
    if (aParts.size() < 3 || aParts.size() > 5) {
        return;
    }
    if (aParts.size() >= 4) {
        theBaseSchemaId = ParaBase_Parser_LeadingInt (aParts[3]);
    }
    const int b = ParaBase_Parser_LeadingInt (aParts[2]);
    // A second part of more than three characters is a long version number, and the third part is
    // then the schema id itself. Shorter versions need the rules below.
    if (aParts[1].size() > 3) {
        theSchemaId = b;
        return;
    }
    // Short versions are mostly multiplied by ten, so 120 gives 1200. Three have their own rule:
    // 210 gives 2112, 300 gives 3022 or 3300 depending on the third part, and 200 accepts third
    // parts from 1009 to 1012, so that 1010 gives 2010. Another third part after 200 leaves the id
    // at -1.
    const int v = ParaBase_Parser_LeadingInt (aParts[1]);
    if (v == 210) {
        theSchemaId = 2112;
    } else if (v == 300) {
        theSchemaId = b == 1022 ? 3022 : 3300;
    } else if (v == 200) {
        if (b >= 1009 && b <= 1012) {
            theSchemaId = b + 1000;
        }
    } else {
        theSchemaId = v * 10;
    }
}

void Parser::ParasolidVersion (const std::string& theText, int& theMajor, int& theMinor, int& theBuild)
{
    theMajor                 = theBuild;
    theMinor                 = theBuild;
    const size_t aPosition   = theText.find ("version ");
    if (aPosition == std::string::npos) {
        return;
    }
    // The number starts eight characters on, behind "version " with its blank. "version 3200193"
    // splits into major 32, minor 0 and build 193: the last three digits are the build and the two
    // before them the minor version.
    const int aValue = ParaBase_Parser_LeadingInt (theText.substr (aPosition + 8));
    theMajor         = aValue / 100000;
    theMinor         = (aValue % 100000) / 1000;
    theBuild         = aValue % 1000;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
