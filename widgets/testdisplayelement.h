#pragma once

#include <QWidget>

namespace Ui {
class TestDisplayElement;
}

namespace fenra {
namespace GlobalElements {

// One line of the self-test: the test's name and a result mark.
class TestDisplayElement : public QWidget
{
    Q_OBJECT
public:
    explicit TestDisplayElement(QWidget* parent = nullptr);
    ~TestDisplayElement() override;

    // Shows the test's name unchanged (no leading spaces).
    void SetText(const QString& text);
    QString GetText() const;
    // Resource path of the result mark shown now.
    QString ResultIcon() const { return resultIcon; }

    static constexpr const char* passIcon = ":/Icons/processCheck.png";
    static constexpr const char* neutralIcon = ":/Icons/processMark.png";
    static constexpr const char* failIcon = ":/Icons/processFail.png";

public Q_SLOTS:
    // Emits SignalSelftestResult(val), then shows the check mark for "pass", the
    // neutral mark for "delete" and the fail mark for anything else (exact case).
    void SetIconResult(const QString& val);

Q_SIGNALS:
    void SignalSelftestResult(const QString& val);

private:
    void showResultIcon(const QString& path);

    Ui::TestDisplayElement* ui;
    const QString passValue = QStringLiteral("pass");
    QString resultIcon;
};

} // namespace GlobalElements
} // namespace fenra
