/*
 * Keeps one shared B-rep font per aspect, created on first request, and registers the font files
 * behind the family names. RegisterKitFonts has to run before the first GetOrCreate of an aspect,
 * because a font once stored is not initialised again.
 */
#include <ModelPrs_BRepFontManager.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>
#include <OSD_File.hxx>
#include <OSD_Path.hxx>

namespace velto {
namespace internal {

ModelPrs_BRepFontManager& ModelPrs_BRepFontManager::Instance()
{
    static ModelPrs_BRepFontManager anInstance;
    return anInstance;
}

Handle(ModelPrs_BRepFont) ModelPrs_BRepFontManager::GetOrCreate (Font_FontAspect theAspect)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    // A reference into myFonts, so the assignment below stores the font. The lock spans the
    // construction, so two threads cannot both create one. A font whose Init failed is not null
    // and is kept as well.
    Handle(ModelPrs_BRepFont)& aFont = myFonts[static_cast<int> (theAspect)];
    if (aFont.IsNull()) {
        aFont = new ModelPrs_BRepFont (NCollection_String ("ModelPrs_PMIFont"), theAspect);
    }
    return aFont;
}

bool ModelPrs_BRepFontManager::RegisterKitFonts()
{
    // B-rep text gives every character one cell as wide as a space, so its
    // family is a monospaced face, where every glyph fits its cell.
    struct Family
    {
        const char* Name;
        const char* Files[4]; // regular, bold, italic, bold italic, as the kernel's aspects
    };
    static const Family THE_FAMILIES[] = {
        { "ModelPrs_PMIFont",
          { "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Oblique.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf" } },
        { "UZQuickOccFont",
          { "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf" } },
    };
    // Same order as Files: index i pairs a path with its aspect.
    static const Font_FontAspect THE_ASPECTS[] = {
        Font_FontAspect_Regular, Font_FontAspect_Bold, Font_FontAspect_Italic, Font_FontAspect_BoldItalic
    };

    const Handle(Font_FontMgr)& aMgr = Font_FontMgr::GetInstance();
    bool isOk = true;
    for (const Family& aFamily : THE_FAMILIES) {
        // A family the font manager already knows is left alone, so repeated calls do not register
        // it twice.
        if (!aMgr->GetFont (aFamily.Name).IsNull()) {
            continue;
        }
        Handle(Font_SystemFont) aFont = new Font_SystemFont (aFamily.Name);
        bool hasRegular = false;
        for (int i = 0; i < 4; ++i) {
            OSD_File aFile ((OSD_Path (aFamily.Files[i])));
            if (aFile.Exists()) {
                aFont->SetFontPath (THE_ASPECTS[i], aFamily.Files[i]);
                // Only index 0, the regular face, is required. With just regular and bold present
                // the family is still registered and the result stays true.
                hasRegular = hasRegular || i == 0;
            }
        }
        if (!hasRegular) {
            isOk = false;
            // The remaining families are still tried; false means at least one was not registered.
            continue;
        }
        aMgr->RegisterFont (aFont, true);
    }
    return isOk;
}

} // namespace internal
} // namespace velto
