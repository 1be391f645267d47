/*
 * Turns the keyword of an enumerated VRML 1.0 field into its enum value. The type of the value
 * passed in picks the overload and with it the list of words allowed. Seven overloads search a
 * short array and cast the position found; the one for bindings looks the word up in a hash table.
 * None of them reports an unknown word, so the caller must pass a value that already holds the
 * default.
 */
#include <VRMLV1RM_SFEnumRecognizer.hxx>

#include <VeltoHash.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! theValue becomes the number of theWord's position in theKeywords.
template <typename Enum, size_t N>
void VRMLV1RM_SFEnumRecognizer_Find (const Base_String::StringType& theWord, const char* const (&theKeywords)[N], Enum& theValue)
{
    // With the vertex ordering words, "COUNTERCLOCKWISE" matches at i = 2, which is
    // VRMLV1RM_VertexOrdering_COUNTERCLOCKWISE. If nothing matches, the loop runs out and theValue
    // is not written.
    for (size_t i = 0; i < N; ++i) {
        if (theWord == theKeywords[i]) {
            theValue = static_cast<Enum> (i);
            return;
        }
    }
}

} // namespace

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_VertexOrdering& theValue)
{
    // The order must be that of the enum: swapping two words would still compile but give each the
    // other's meaning.
    static const char* const THE_WORDS[] = { "UNKNOWN_ORDERING", "CLOCKWISE", "COUNTERCLOCKWISE" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_ShapeType& theValue)
{
    static const char* const THE_WORDS[] = { "UNKNOWN_SHAPE_TYPE", "SOLID" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_FaceType& theValue)
{
    static const char* const THE_WORDS[] = { "UNKNOWN_FACE_TYPE", "CONVEX" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_FontFamily& theValue)
{
    static const char* const THE_WORDS[] = { "SERIF", "SANS", "TYPEWRITER" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_Justification& theValue)
{
    static const char* const THE_WORDS[] = { "LEFT", "CENTER", "RIGHT" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_Map& theValue)
{
    static const char* const THE_WORDS[] = { "NONE", "POINT" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_Culling& theValue)
{
    // ON is position 0 here, so a zero culling value means on, not off.
    static const char* const THE_WORDS[] = { "ON", "OFF", "AUTO" };
    VRMLV1RM_SFEnumRecognizer_Find (theWord, THE_WORDS, theValue);
}

void VRMLV1RM_SFEnumRecognizer::Recognize (const StringType& theWord, VRMLV1RM_Binding& theValue)
{
    // Bindings are met once per face set in large files: a hash table.
    typedef std::unordered_map<StringType, VRMLV1RM_Binding, VeltoHash<StringType>, VeltoEqual<StringType>> MapType;
    // Built once, on the first call. Each word names its value, so the order of the entries does
    // not matter.
    static const MapType THE_MAP = {
        { "DEFAULT", VRMLV1RM_Binding_DEFAULT },
        { "OVERALL", VRMLV1RM_Binding_OVERALL },
        { "PER_PART", VRMLV1RM_Binding_PER_PART },
        { "PER_PART_INDEXED", VRMLV1RM_Binding_PER_PART_INDEXED },
        { "PER_FACE", VRMLV1RM_Binding_PER_FACE },
        { "PER_FACE_INDEXED", VRMLV1RM_Binding_PER_FACE_INDEXED },
        { "PER_VERTEX", VRMLV1RM_Binding_PER_VERTEX },
        { "PER_VERTEX_INDEXED", VRMLV1RM_Binding_PER_VERTEX_INDEXED },
    };
    const auto anEntry = THE_MAP.find (theWord);
    // A word that is not found must not turn into DEFAULT, so theValue is written only for a real
    // entry.
    if (anEntry != THE_MAP.end()) {
        theValue = anEntry->second;
    }
}

} // namespace internal
} // namespace velto
