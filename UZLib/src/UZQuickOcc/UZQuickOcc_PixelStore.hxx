#ifndef _UZQuickOcc_PixelStore_HeaderFile
#define _UZQuickOcc_PixelStore_HeaderFile

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace velto {
namespace internal {

//! The pack and unpack alignments of the current GL context, as they were
//! when made, put back on Restore: Qt's scene graph expects its own.
class UZQuickOcc_PixelStore
{
public:
    UZQuickOcc_PixelStore()
    {
        QOpenGLContext* aCtx = QOpenGLContext::currentContext();
        myGl                 = aCtx ? aCtx->functions() : nullptr;
        if (myGl) {
            myGl->glGetIntegerv (GL_PACK_ALIGNMENT, &myPack);
            myGl->glGetIntegerv (GL_UNPACK_ALIGNMENT, &myUnpack);
        }
    }

    void Restore()
    {
        if (myGl) {
            myGl->glPixelStorei (GL_PACK_ALIGNMENT, myPack);
            myGl->glPixelStorei (GL_UNPACK_ALIGNMENT, myUnpack);
        }
    }

private:
    QOpenGLFunctions* myGl;
    GLint             myPack   = 4;
    GLint             myUnpack = 4;
};

} // namespace internal
} // namespace velto

#endif
