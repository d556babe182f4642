#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: title and version, the contribution note, two web links
// that open in the user's browser and the contact mail address. It is made
// for one showing and keeps nothing.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static QString contributionAddress();
    static QString homeAddress();
    static QString mailAddress();

    // Click handler of the two link labels: opens the clicked label's address
    // (its caption without the leading blanks) in the default browser. A
    // launch that fails shows nothing.
    void openLinkOf(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* addLabel(const char* objectName, const QString& text, int designTop, int designHeight);
    void buildImage();
    void buildLabels();
    void fitLabelFont();
    void buildButton();
    void centreOnScreen();

    QLabel* picture_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* contributionLink_ = nullptr;
    QLabel* homeCaption_ = nullptr;
    QLabel* homeLink_ = nullptr;
    QLabel* mailLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
