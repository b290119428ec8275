#pragma once
// Shared pieces of the comparison and superimposition tests: model files made from the
// sample model (moved by a known rigid move), the model checksum of a study, and an answerer
// that closes the modal windows a command opens, one after the other, from a queue.
#include "geometry/geometry.h"
#include "mainwindow/filedialogdriver.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/md5.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

namespace ComparisonTest {

inline QString SampleModel()
{
    return TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));
}

// The known move: 12 degrees about the vertical axis and a shift.
inline Mivo::Math::Matrix KnownMove()
{
    Mivo::Math::Matrix m;
    m.Translate(3.5f, -2.0f, 1.25f);
    m.RotateZ(12.0f);
    return m;
}

// Loads a model file into a new study without a window; null when it fails.
inline std::unique_ptr<Mivo::Studies::Study> LoadModel(const QString& path)
{
    std::unique_ptr<Mivo::Studies::Study> study(new Mivo::Studies::Study(false));
    study->SetModelFile(path.toStdWString(), nullptr);
    if (!study->Load(nullptr, false, false) || !study->GetActiveGeometry())
        return nullptr;
    return study;
}

// The sample model with every vertex of every model set moved by move, saved at out.
inline bool WriteMovedModel(const QString& out, const Mivo::Math::Matrix& move)
{
    std::unique_ptr<Mivo::Studies::Study> study = LoadModel(SampleModel());
    if (!study)
        return false;
    // One model set only, so that appending the file adds exactly one.
    study->geometries.resize(1);
    study->currentGeometry = study->geometries[0];
    study->activeGeometryIndex = 0;
    for (int g = 0; g < study->GetGeometryCount(); ++g) {
        Mivo::Geometry::Geometry* scene = study->GetGeometry(g);
        for (Mivo::Geometry::GeometryObject* object : scene ? scene->objects : decltype(scene->objects)()) {
            if (!object || !object->GetVertices())
                continue;
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                object->GetVertices()[i].position = object->GetVertices()[i].position.Transform(move);
            object->RefreshMesh();
        }
    }
    study->SetSaveFile(out.toStdWString(), nullptr, true);
    return study->Save();
}

inline QByteArray Checksum(Mivo::Geometry::Geometry* scene)
{
    if (!scene)
        return QByteArray();
    Mivo::Math::MD5 md5;
    scene->CalculateMD5(md5);
    unsigned char digest[16];
    md5.Final(digest);
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex();
}

// The checksums of every model set, in order.
inline QList<QByteArray> Checksums(Mivo::Studies::Study* study)
{
    QList<QByteArray> out;
    for (int i = 0; study && i < study->GetGeometryCount(); ++i)
        out << Checksum(study->GetGeometry(i));
    return out;
}

// Answers modal windows as they open: each one is handed to the next handler of the queue
// (a handler returns after closing it). Windows beyond the queue get the fallback.
class ModalAnswerer : public QObject
{
public:
    using Handler = std::function<void(QWidget*)>;

    ModalAnswerer() : timer(new QTimer(this))
    {
        connect(timer, &QTimer::timeout, this, &ModalAnswerer::Poll);
        timer->start(20);
    }

    void Then(Handler handler) { queue.push_back(std::move(handler)); }
    void SetFallback(Handler handler) { fallback = std::move(handler); }
    int Answered() const { return answered; }
    const QStringList& Titles() const { return titles; }
    const QStringList& Texts() const { return texts; }

    // A file dialog answered with path (empty: cancelled).
    static Handler File(const QString& path)
    {
        return [path](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog) {
                widget->close();
                return;
            }
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            MainWindowTest::SelectFile(dialog, path);
            static_cast<QDialog*>(dialog)->accept();
        };
    }
    static Handler Accept()
    {
        return [](QWidget* widget) {
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->accept();
            else
                widget->close();
        };
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last || modal->inherits("QProgressDialog"))
            return;
        last = modal;
        ++answered;
        titles << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            texts << box->text();
        else
            texts << QString();
        Handler handler = fallback;
        if (!queue.empty()) {
            handler = queue.front();
            queue.pop_front();
        }
        if (handler)
            handler(modal);
        else
            modal->close();
        // The same window may be shown again later (reused dialogs).
        QTimer::singleShot(0, this, [this]() { last = nullptr; });
    }

    QTimer* timer;
    std::deque<Handler> queue;
    Handler fallback;
    QWidget* last = nullptr;
    int answered = 0;
    QStringList titles;
    QStringList texts;
};

} // namespace ComparisonTest
